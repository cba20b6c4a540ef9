// The hero's blob shadow: laid on the ground under the hero, hidden over empty air and in the bonus
// sequence, made under the page that is shown, and removed with RemoveShadow or with its hero.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/BlobShadow.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/ShadowFixed.h"

namespace plimbury_test {
namespace {

using engine::Vector3;
using game::Modules;
using game::ShadowFixed;
using game::StatusGame;

struct ShadowScene {
  ShadowScene() {
    game::ResetModules();
    bare->AddSystem(std::make_unique<engine::PhysicsSystem>());
    const int groundLayer = bare->RegisterLayer("Ground");
    const int otherLayer = bare->RegisterLayer("Other");
    mainPage = bare->CreateObject("containMainGame");
    highScore = bare->CreateObject("containHighScore", nullptr, false);
    Modules::containMainGame = mainPage;
    Modules::containHighScore = highScore;
    Modules::statusGame = StatusGame::play;

    // A 20 × 20 floor with its top at y = 0, a roof of another layer above one corner, and a trigger.
    Box("Floor", groundLayer, {0, -0.5f, 0}, {20, 1, 20});
    Box("Awning", otherLayer, {8, 3, 8}, {4, 0.2f, 4});
    Box("Pickup", groundLayer, {-8, 1.5f, -8}, {3, 3, 3})->GetComponent<engine::BoxCollider>()->SetTrigger(true);

    engine::GameObject* look = bare->CreateObject("FakeShadow", &bare->TemplateRoot());
    look->AddComponent<engine::render::BlobShadow>();
    hero = bare->CreateObject("Hero");
    engine::GameObject* point = bare->CreateObject("PointCheckRay", hero);
    point->GetTransform().SetLocalPosition({0, 1, 0});
    shadow = hero->AddComponent<ShadowFixed>();
    shadow->fakeShadow = look;
    shadow->pointRaycast = point;
    shadow->colliderAllow = 1u << groundLayer;
  }
  ~ShadowScene() { game::ResetModules(); }

  engine::GameObject* Box(const char* name, int layer, Vector3 at, Vector3 size) {
    engine::GameObject* object = bare->CreateObject(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
  }
  void HeroAt(Vector3 at) {
    hero->GetTransform().SetPosition(at);
    bare.Step(1.0f / 60);
  }
  engine::GameObject* Copy() const { return shadow->shadowShow.Get(); }
  bool Shown() const { return Copy() && Copy()->ActiveSelf(); }

  GameBareEngine bare;
  engine::GameObject* mainPage;
  engine::GameObject* highScore;
  engine::GameObject* hero;
  ShadowFixed* shadow;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(ShadowFixed, FollowsTheHeroOnTheGroundUnderTheShownPage) {
  ShadowScene scene;
  scene.HeroAt({2, 0, 3});
  ASSERT_TRUE(scene.Shown());
  EXPECT_EQ(scene.Copy()->Parent(), scene.mainPage);
  EXPECT_NE(scene.Copy()->GetComponent<engine::render::BlobShadow>(), nullptr);
  ExpectNear(scene.Copy()->GetTransform().Position(), {2, 0.1f, 3});

  // Jumping and moving across: it stays on the ground under the hero; one copy throughout.
  engine::GameObject* first = scene.Copy();
  scene.HeroAt({-5, 4, 6});
  EXPECT_EQ(scene.Copy(), first);
  ExpectNear(scene.Copy()->GetTransform().Position(), {-5, 0.1f, 6});
  // A trigger volume carries no shadow: the ray goes through it to the floor.
  scene.HeroAt({-8, 3.5f, -8});
  ExpectNear(scene.Copy()->GetTransform().Position(), {-8, 0.1f, -8});
  // The awning is not a layer that carries the shadow.
  scene.HeroAt({8, 5, 8});
  ExpectNear(scene.Copy()->GetTransform().Position(), {8, 0.1f, 8});
}

TEST(ShadowFixed, HiddenOverEmptyAirTooFarAboveAndInTheBonusSequence) {
  ShadowScene scene;
  scene.HeroAt({0, 0, 0});
  ASSERT_TRUE(scene.Shown());
  scene.HeroAt({30, 0, 0});  // off the floor
  EXPECT_FALSE(scene.Shown());
  scene.HeroAt({0, 0, 0});
  EXPECT_TRUE(scene.Shown());
  scene.HeroAt({0, 49.5f, 0});  // the ray starts 1 higher: 50.5 to the floor
  EXPECT_FALSE(scene.Shown());
  scene.HeroAt({0, 48.5f, 0});
  EXPECT_TRUE(scene.Shown());

  Modules::statusGame = StatusGame::bonusEffect;
  scene.HeroAt({0, 0, 0});
  EXPECT_FALSE(scene.Shown());
  Modules::statusGame = StatusGame::play;
  scene.HeroAt({1, 0, 0});
  EXPECT_TRUE(scene.Shown());
  ExpectNear(scene.Copy()->GetTransform().Position(), {1, 0.1f, 0});
}

TEST(ShadowFixed, MadeUnderTheHighScorePageWhenItIsShownAndNothingWithNeitherPage) {
  ShadowScene scene;
  scene.mainPage->SetActive(false);
  scene.HeroAt({0, 0, 0});
  EXPECT_EQ(scene.Copy(), nullptr);
  scene.highScore->SetActive(true);
  scene.HeroAt({0, 0, 0});
  ASSERT_NE(scene.Copy(), nullptr);
  EXPECT_EQ(scene.Copy()->Parent(), scene.highScore);
  EXPECT_TRUE(scene.Copy()->ActiveSelf());
}

TEST(ShadowFixed, SetActiveShadowAndRemoveShadowActOnTheCopyOnly) {
  ShadowScene scene;
  // Without a copy both do nothing.
  scene.hero->SendMessage("SetActiveShadow", true);
  scene.hero->SendMessage("RemoveShadow");
  EXPECT_EQ(scene.Copy(), nullptr);

  scene.HeroAt({0, 0, 0});
  ASSERT_TRUE(scene.Shown());
  scene.hero->SendMessage("SetActiveShadow", false);
  EXPECT_FALSE(scene.Shown());
  scene.hero->SendMessage("SetActiveShadow", true);
  EXPECT_TRUE(scene.Shown());

  engine::Ref<engine::GameObject> removed = scene.Copy();
  scene.hero->SendMessage("RemoveShadow");
  EXPECT_EQ(scene.Copy(), nullptr);
  EXPECT_FALSE(removed->ActiveSelf()) << "gone from view at once";
  scene.bare.Step(1.0f / 60);
  EXPECT_FALSE(removed) << "destroyed";
}

TEST(ShadowFixed, GoesWithItsHero) {
  ShadowScene scene;
  scene.HeroAt({0, 0, 0});
  engine::Ref<engine::GameObject> copy = scene.Copy();
  ASSERT_TRUE(copy);
  scene.bare->Destroy(scene.hero);
  scene.bare.Step(1.0f / 60);
  scene.bare.Step(1.0f / 60);
  EXPECT_FALSE(copy) << "the copy lives under the page, not the hero";
}

}  // namespace
}  // namespace plimbury_test
