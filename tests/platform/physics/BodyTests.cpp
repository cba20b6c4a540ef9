// The rigid body's switches and controls as the runner drives them.
#include "PhysicsFixture.h"

namespace plimbury_test {
namespace {

using engine::Vector3;

TEST_F(PhysicsTest, VelocityChangeIgnoresMassAndImpulseDoesNot) {
  engine::RigidBody* light = Hero({0, 10, 0});
  engine::RigidBody* heavy = Hero({10, 10, 0});
  heavy->SetMass(10);
  for (engine::RigidBody* body : {light, heavy}) {
    body->SetUseGravity(false);
    body->AddForce({0, -7, 0}, engine::ForceMode::VelocityChange);
  }
  EXPECT_EQ(light->Velocity(), Vector3(0, -7, 0));
  EXPECT_EQ(heavy->Velocity(), Vector3(0, -7, 0));
  heavy->AddForce({0, 10, 0}, engine::ForceMode::Impulse);
  EXPECT_NEAR(heavy->Velocity().y, -6, 1e-5f);
  Step();
  EXPECT_NEAR(light->GetTransform().Position().y, 10 - 7 * 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, WritingThePositionTeleportsAndKeepsTheVelocity) {
  engine::RigidBody* body = Hero({0, 10, 0});
  body->SetUseGravity(false);
  body->SetVelocity({0, 0, 5});
  Step();
  body->GetTransform().SetPosition({3, 20, 0});  // the runner's lane moves write the transform
  Step();
  EXPECT_NEAR(body->GetTransform().Position().x, 3, 1e-5f);
  EXPECT_NEAR(body->GetTransform().Position().y, 20, 1e-5f);
  EXPECT_NEAR(body->GetTransform().Position().z, 0.1f, 1e-4f);
  EXPECT_NEAR(body->Velocity().z, 5, 1e-4f);
}

TEST_F(PhysicsTest, GravitySwitchSleepAndWake) {
  engine::RigidBody* body = Hero({0, 10, 0});
  Step(10);
  float fallen = body->GetTransform().Position().y;
  EXPECT_LT(fallen, 10);
  EXPECT_LT(body->Velocity().y, 0);

  // The runner's "remove force": stop, then sleep. A sleeping body stays put even with gravity.
  body->SetVelocity({0, 0, 0});
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  Step(10);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->GetTransform().Position().y, fallen);
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  Step(5);
  EXPECT_LT(body->GetTransform().Position().y, fallen);

  body->SetUseGravity(false);
  body->SetVelocity({0, 0, 0});
  float held = body->GetTransform().Position().y;
  Step(10);
  EXPECT_NEAR(body->GetTransform().Position().y, held, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodyPushesButIsNotPushed) {
  engine::RigidBody* hero = Hero({0, 0, 0});
  hero->SetKinematic(true);
  hero->SetUseGravity(false);
  // A loose crate on the hero's path, floating.
  auto* crate = Object("Crate", {0, 1, 2});
  auto* crateBody = crate->AddComponent<engine::RigidBody>();
  crateBody->SetUseGravity(false);
  crate->AddComponent<engine::BoxCollider>();
  for (int frame = 0; frame < 20; ++frame) {
    hero->GetTransform().Translate({0, 0, 0.1f});
    Step();
  }
  EXPECT_NEAR(hero->GetTransform().Position().z, 2, 1e-4f);
  EXPECT_GT(crate->GetTransform().Position().z, 2.9f);
  EXPECT_EQ(heroLog->Count("CollisionEnter", "Crate"), 1);
  // Back to dynamic: the body starts at rest and falls.
  hero->SetKinematic(false);
  hero->SetUseGravity(true);
  EXPECT_EQ(hero->Velocity(), Vector3(0, 0, 0));
  Step(5);
  EXPECT_LT(hero->GetTransform().Position().y, -0.01f);
}

TEST_F(PhysicsTest, ShrunkChildColliderReshapesTheBody) {
  // The roll halves the collider's height by scaling its object.
  engine::Collider* heroBox = nullptr;
  engine::RigidBody* hero = Hero({0, 0, 0}, &heroBox);
  hero->SetUseGravity(false);
  Box("Beam", {0, 1.6f, 3}, {4, 0.4f, 1});
  heroBox->GetTransform().SetLocalScale({1, 0.5f, 1});
  heroBox->GetTransform().SetLocalPosition({0, 0.5f, 0});
  hero->SetVelocity({0, 0, 5});
  Step(60);
  EXPECT_EQ(heroLog->Count("CollisionEnter", "Beam"), 0) << "the rolled body passes under the beam";
  EXPECT_GT(hero->GetTransform().Position().z, 5);
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesItsCollidersStatic) {
  engine::Collider* heroBox = nullptr;
  engine::RigidBody* hero = Hero({0, 5, 0}, &heroBox);
  EXPECT_EQ(heroBox->AttachedRigidBody(), hero);
  Engine().Destroy(hero);
  Step();  // the body still steps once: destroys wait for the end of the frame
  EXPECT_EQ(heroBox->AttachedRigidBody(), nullptr);
  EXPECT_EQ(physics->BodyCount(), 0u);
  float y = heroBox->Owner().Parent()->GetTransform().Position().y;
  Step(10);
  EXPECT_EQ(heroBox->Owner().Parent()->GetTransform().Position().y, y);
  EXPECT_TRUE(physics->Raycast({0, 10, 0}, {0, -1, 0}));
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(PhysicsTest, FastPushDownLandsOnAThinRoadInsteadOfPassingThrough) {
  // The swipe down in the air rolls and pushes down at up to 60 units per second and more: over a
  // unit per step, further than the rolled body (one unit high) plus the road is thick.
  engine::Collider* heroCollider = nullptr;
  engine::RigidBody* hero = Hero({0, 3.3f, 0}, &heroCollider);  // just above the road after two steps
  heroCollider->GetTransform().SetLocalScale({1, 0.5f, 1});
  heroCollider->GetTransform().SetLocalPosition({0, 0.5f, 0});
  Box("Road", {0, -0.1f, 0}, {6, 0.2f, 6});
  hero->AddForce({0, -80, 0}, engine::ForceMode::VelocityChange);
  Step(30);
  EXPECT_NEAR(hero->GetTransform().Position().y, 0, 0.1f);
  EXPECT_EQ(heroLog->Count("CollisionEnter", "Road"), 1);
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(PhysicsTest, CopiesOfATemplateJoinTheWorldAndLeaveItWhenDestroyed) {
  engine::GameObject* pattern = Object("Runner", {0, 0, 0}, &Engine().TemplateRoot());
  pattern->AddComponent<engine::RigidBody>()->SetMass(3);
  Object("Body", {0, 1, 0}, pattern)->AddComponent<engine::CapsuleCollider>();
  auto* volume = Object("Volume", {0, 1, 0}, pattern)->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  Box("Road", {0, -0.5f, 0}, {6, 1, 6});
  EXPECT_EQ(physics->BodyCount(), 0u) << "templates are inactive";
  EXPECT_EQ(physics->ColliderCount(), 1u);

  engine::GameObject* copy = Engine().Instantiate(*pattern);
  copy->GetTransform().SetPosition({0, 2, 0});
  auto* body = copy->GetComponent<engine::RigidBody>();
  EXPECT_EQ(body->Mass(), 3);
  EXPECT_EQ(physics->BodyCount(), 1u);
  EXPECT_EQ(physics->ColliderCount(), 3u);
  EXPECT_EQ(copy->Find("Body")->GetComponent<engine::Collider>()->AttachedRigidBody(), body);
  EXPECT_EQ(copy->Find("Volume")->GetComponent<engine::Collider>()->AttachedRigidBody(), body);
  Step(60);
  EXPECT_NEAR(copy->GetTransform().Position().y, 0, 0.05f);

  Engine().Destroy(copy);
  Step(2);
  EXPECT_EQ(physics->BodyCount(), 0u);
  EXPECT_EQ(physics->ColliderCount(), 1u);
  EXPECT_EQ(physics->ContactCount(), 0u);
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST(PhysicsLateSystem, ObjectsMadeBeforeTheSystemJoinItAtItsFirstStep) {
  BareEngine bare;
  engine::GameObject* ball = bare->CreateObject("Ball");
  ball->GetTransform().SetPosition({0, 1, 0});
  ball->AddComponent<engine::RigidBody>();
  ball->AddComponent<engine::SphereCollider>();
  engine::GameObject* floor = bare->CreateObject("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  auto* physics = bare.Engine().AddSystem(std::make_unique<engine::PhysicsSystem>());
  bare.Step(0.02f, 60);
  EXPECT_EQ(physics->BodyCount(), 1u);
  EXPECT_EQ(physics->ColliderCount(), 2u);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace plimbury_test
