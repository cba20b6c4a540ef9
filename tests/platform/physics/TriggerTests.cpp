// Trigger events, with the body kinematic as during the runner's flights.
#include "PhysicsFixture.h"

namespace plimbury_test {
namespace {

TEST_F(PhysicsTest, KinematicBodyFlyingThroughACoinEntersAndLeavesIt) {
  engine::RigidBody* hero = Hero({0, 0.5f, 0});
  hero->SetKinematic(true);
  Box("Ground", {0, -0.5f, 20}, {6, 1, 60});
  auto* coin = Object("Coin", {0, 1, 5})->AddComponent<engine::SphereCollider>();
  coin->SetTrigger(true);
  auto* coinLog = coin->Owner().AddComponent<ContactLog>();
  for (int frame = 0; frame < 40; ++frame) {
    hero->GetTransform().Translate({0, 0, 0.25f});
    Step();
  }
  EXPECT_NEAR(hero->GetTransform().Position().y, 0.5f, 1e-5f) << "no gravity on a kinematic body";
  EXPECT_EQ(heroLog->Count("TriggerEnter", "Coin"), 1);
  EXPECT_EQ(heroLog->Count("TriggerExit", "Coin"), 1);
  EXPECT_GE(heroLog->Count("TriggerStay", "Coin"), 1);
  EXPECT_LT(heroLog->First("TriggerEnter")->step, heroLog->First("TriggerExit")->step);
  // The coin hears the collider that touched it, and its event owner is the hero.
  EXPECT_EQ(coinLog->Count("TriggerEnter", "HeroCollider"), 1);
  EXPECT_EQ(coinLog->First("TriggerEnter")->otherObjectId, hero->Owner().InstanceId());
  // A kinematic body slides over the static ground with no collision events.
  EXPECT_EQ(heroLog->Count("CollisionEnter"), 0);
}

TEST_F(PhysicsTest, DeactivatedCoinHearsNothingAndTheBodyGetsItsExit) {
  engine::RigidBody* hero = Hero({0, 0, 0});
  hero->SetKinematic(true);
  auto* coin = Object("Coin", {0, 1, 0})->AddComponent<engine::SphereCollider>();
  coin->SetTrigger(true);
  auto* coinLog = coin->Owner().AddComponent<ContactLog>();
  Step();
  ASSERT_EQ(heroLog->Count("TriggerEnter", "Coin"), 1);
  coin->Owner().SetActive(false);  // picked up
  size_t coinRecords = coinLog->records.size();
  Step(3);
  EXPECT_EQ(heroLog->Count("TriggerExit", "Coin"), 1);
  EXPECT_EQ(coinLog->records.size(), coinRecords);
  // Back in the pool and laid again where the body is: a fresh enter.
  coin->Owner().SetActive(true);
  Step();
  EXPECT_EQ(heroLog->Count("TriggerEnter", "Coin"), 2);
}

TEST_F(PhysicsTest, TwoStaticTriggersNeverMeetButATriggerOnABodyDoes) {
  auto* a = Object("A", {0, 0, 0})->AddComponent<engine::SphereCollider>();
  a->SetTrigger(true);
  auto* aLog = a->Owner().AddComponent<ContactLog>();
  auto* b = Object("B", {0, 0.5f, 0})->AddComponent<engine::SphereCollider>();
  b->SetTrigger(true);
  Step(2);
  EXPECT_TRUE(aLog->records.empty());
  // The body's own colliders do not meet its trigger volume either.
  engine::RigidBody* hero = Hero({0, 0, 0});
  hero->SetUseGravity(false);
  auto* volume = Object("Volume", {0, 1, 0}, &hero->Owner())->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  Step(2);
  EXPECT_EQ(aLog->Count("TriggerEnter", "Volume"), 1);
  EXPECT_EQ(heroLog->Count("TriggerEnter", "Volume"), 0);
  EXPECT_EQ(heroLog->Count("TriggerEnter", "A"), 2) << "A meets the body's solid collider and its volume";
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(PhysicsTest, SolidTurnedTriggerLetsTheBodyThroughAndReportsIt) {
  engine::RigidBody* hero = Hero({0, 0.05f, 0});
  engine::BoxCollider* road = Box("Road", {0, -0.5f, 0}, {6, 1, 6});
  Step(20);
  ASSERT_EQ(heroLog->Count("CollisionEnter", "Road"), 1);
  road->SetTrigger(true);  // the road piece that gives way
  Step(10);
  EXPECT_EQ(heroLog->Count("CollisionExit", "Road"), 1);
  EXPECT_EQ(heroLog->Count("TriggerEnter", "Road"), 1);
  EXPECT_LT(hero->GetTransform().Position().y, -0.1f);
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

// Eats what it touches at once, before the other components of its object hear about it.
class Eater final : public engine::Component {
  ENGINE_COMPONENT(Eater)
 public:
  void OnTriggerEnter(engine::Collider& other) override { engine::Engine::Get().DestroyImmediate(&other.Owner()); }
};

TEST_F(PhysicsTest, HookDestroyingTheOtherSideAtOnceStopsItsDelivery) {
  engine::GameObject* mouth = Object("Mouth", {0, 0, 0});
  mouth->AddComponent<Eater>();
  auto* log = mouth->AddComponent<ContactLog>();
  auto* trigger = mouth->AddComponent<engine::SphereCollider>();
  trigger->SetTrigger(true);
  mouth->AddComponent<engine::RigidBody>()->SetKinematic(true);
  auto* food = Object("Food", {0, 0.5f, 0})->AddComponent<engine::SphereCollider>();
  food->SetTrigger(true);
  food->Owner().AddComponent<ContactLog>();
  Step(3);
  EXPECT_EQ(Engine().Find("Food"), nullptr);
  EXPECT_EQ(log->Count("TriggerEnter"), 0);
  EXPECT_EQ(physics->ContactCount(), 0u);
}

}  // namespace
}  // namespace plimbury_test
