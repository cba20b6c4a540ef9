// Contacts of a runner-like body with the moving track: landing, side and front hits, ends of contact.
#include "PhysicsFixture.h"

namespace plimbury_test {
namespace {

using engine::Vector3;

TEST_F(PhysicsTest, BodyLandsOnAMovingBoxAndStandsOnIt) {
  engine::Collider* heroBox = nullptr;
  engine::RigidBody* hero = Hero({0, 3, 0}, &heroBox);
  engine::BoxCollider* ground = Box("Ground", {0, -0.5f, 20}, {6, 1, 60});
  auto* groundLog = ground->Owner().AddComponent<ContactLog>();
  // The track comes towards the hero every frame by transform writes, as the segments do.
  for (int frame = 0; frame < 150; ++frame) {
    ground->GetTransform().Translate({0, 0, -0.1f});
    Step();
  }
  Vector3 position = hero->GetTransform().Position();
  EXPECT_NEAR(position.y, 0, 0.05f);
  EXPECT_NEAR(position.z, 0, 0.01f) << "a static collider moved by writes must not drag the body";
  EXPECT_NEAR(position.x, 0, 0.01f);
  // Events come to the body's object, from the child collider, and the ground object hears them too.
  EXPECT_EQ(heroLog->Count("CollisionEnter", "Ground"), 1);
  EXPECT_EQ(heroLog->Count("CollisionExit"), 0);
  EXPECT_GT(heroLog->Count("CollisionStay", "Ground"), 50);
  EXPECT_EQ(groundLog->Count("CollisionEnter", "HeroCollider"), 1);
  const ContactRecord* enter = heroLog->First("CollisionEnter");
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->otherObjectId, ground->Owner().InstanceId());
  ASSERT_FALSE(enter->points.empty());
  // The classification the runner does: the last point in the collider's own frame lies at its bottom.
  Vector3 local = heroBox->GetTransform().InverseTransformPoint(enter->points.back().point);
  EXPECT_LT(local.y, -0.4f);
  EXPECT_GT(enter->points.back().normal.y, 0.9f) << "normals point from the other side towards the receiver";
}

struct HitCase {
  const char* name;
  Vector3 obstaclePosition;
  Vector3 bodyVelocity;  // the body runs into a still obstacle...
  Vector3 obstacleStep;  // ...or the obstacle is moved into the body by writes each step
  bool side;             // expected: |local x| > 0.05 (side) or <= 0.05 (front)
  Vector3 normal;
};

class HitTest : public PhysicsTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, ContactPointTellsSideFromFront) {
  const HitCase& c = GetParam();
  engine::Collider* heroBox = nullptr;
  engine::RigidBody* hero = Hero({0, 0, 0}, &heroBox);
  hero->SetUseGravity(false);
  engine::BoxCollider* obstacle = Box("Obstacle", c.obstaclePosition, {1, 2, 1});
  for (int frame = 0; frame < 40 && heroLog->Count("CollisionEnter") == 0; ++frame) {
    hero->SetVelocity(c.bodyVelocity);
    obstacle->GetTransform().Translate(c.obstacleStep);
    Step();
  }
  const ContactRecord* enter = heroLog->First("CollisionEnter");
  ASSERT_NE(enter, nullptr);
  ASSERT_FALSE(enter->points.empty());
  Vector3 local = heroBox->GetTransform().InverseTransformPoint(enter->points.back().point);
  if (c.side) {
    EXPECT_GT(std::abs(local.x), 0.05f) << local.x;
    EXPECT_EQ(local.x < 0, c.normal.x > 0) << "a hit on the left pushes to the right";
  } else {
    EXPECT_LE(std::abs(local.x), 0.05f) << local.x;
  }
  EXPECT_GT(glm::dot(enter->points.back().normal, c.normal), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, HitTest,
    ::testing::Values(HitCase{"LeftWall", {-1.3f, 1, 0}, {-5, 0, 0}, {0, 0, 0}, true, {1, 0, 0}},
                      HitCase{"RightWall", {1.3f, 1, 0}, {5, 0, 0}, {0, 0, 0}, true, {-1, 0, 0}},
                      HitCase{"Ahead", {0, 1, 3}, {0, 0, 0}, {0, 0, -0.1f}, false, {0, 0, -1}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

enum class Ending { Deactivate, DisableCollider, Destroy };

class EndingTest : public PhysicsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, StandingSurfaceGoingAwayEndsTheContactAndTheBodyFalls) {
  engine::RigidBody* hero = Hero({0, 0.05f, 0});
  engine::BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {6, 1, 6});
  uint64_t groundId = ground->Owner().InstanceId();
  Step(20);
  ASSERT_EQ(heroLog->Count("CollisionEnter", "Ground"), 1);
  switch (GetParam()) {
    case Ending::Deactivate: ground->Owner().SetActive(false); break;
    case Ending::DisableCollider: ground->SetEnabled(false); break;
    case Ending::Destroy: Engine().Destroy(&ground->Owner()); break;
  }
  Step(10);
  ASSERT_EQ(heroLog->Count("CollisionExit"), 1);
  EXPECT_EQ(heroLog->First("CollisionExit")->otherObjectId, groundId);
  EXPECT_TRUE(heroLog->First("CollisionExit")->points.empty());
  EXPECT_LT(hero->GetTransform().Position().y, -0.05f);
  EXPECT_EQ(physics->ContactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         ::testing::Values(Ending::Deactivate, Ending::DisableCollider, Ending::Destroy));

TEST_F(PhysicsTest, IgnoredLayerPairsNeverTouch) {
  engine::RigidBody* hero = Hero({0, 1, 0});
  engine::BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {6, 1, 6});
  int heroLayer = Engine().RegisterLayer("RVX-Hero");
  int terrain = Engine().RegisterLayer("RVX-Terrain");
  // The layer is read from the collider's own object.
  hero->Owner().GetChild(0)->SetLayer(heroLayer);
  ground->Owner().SetLayer(terrain);
  physics->IgnoreLayerCollision("RVX-Hero", "RVX-Terrain");
  Step(50);
  EXPECT_LT(hero->GetTransform().Position().y, -1);
  EXPECT_EQ(heroLog->Count("CollisionEnter"), 0);
}

}  // namespace
}  // namespace plimbury_test
