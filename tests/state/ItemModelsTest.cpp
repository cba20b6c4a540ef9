// Item models hung on a hero's bones by hero code, and found again by name.
#include <gtest/gtest.h>

#include "state/ItemAddHero.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"

namespace game {
namespace {

// Each test starts from a small hero, Hero/Body/Spine/FootL, and a shoe template whose ItemAddHero
// lists placements by hero code. The tests pass the hero's transform and the template to Modules,
// then look at the resulting hierarchy, transforms and layers.
class ItemModelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hero = engine->CreateObject("Hero");
    hero->GetTransform().SetPosition(engine::Vector3(5, 0, 0));
    engine::GameObject* body = engine->CreateObject("Body", hero);
    engine::GameObject* spine = engine->CreateObject("Spine", body);
    foot = engine->CreateObject("FootL", spine);
    foot->GetTransform().SetLocalPosition(engine::Vector3(0, -1, 0));
    foot->GetTransform().SetLocalScale(engine::Vector3(2, 2, 2));
    engine->CreateObject("FootL", hero);  // a later, shallower namesake: the deep one comes first

    shoe = engine->CreateObject("ShoeTemplate", &engine->TemplateRoot());
    shoe->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    auto* placements = shoe->AddComponent<ItemAddHero>();
    // Hero "002" has a placement, but no bone is called "Missing", which gives the missing-bone
    // case its own code.
    placements->setupItem.push_back({"002", "Missing", {}, {}, {1, 1, 1}});
    placements->setupItem.push_back({"001", "FootL", {0, 0.5f, 0}, {0, 90, 0}, {1, 3, 1}});
  }

  // The engine owns the objects; the pointers below only refer to them and are set anew by SetUp
  // for each test.
  plimbury_test::GameBareEngine engine;
  engine::GameObject* hero = nullptr;
  engine::GameObject* foot = nullptr;
  engine::GameObject* shoe = nullptr;
};

TEST_F(ItemModelsTest, AttachesACopyToTheBoneOfThePlacementForTheHero) {
  engine::GameObject* copy = Modules::SetModelUseItem(hero->GetTransform(), "001", shoe, "ShoeLeft", true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "ShoeLeft");
  EXPECT_EQ(copy->Parent(), foot);
  const engine::Transform& placed = copy->GetTransform();
  EXPECT_NEAR(placed.LocalPosition().y, 0.5f, 1e-5);
  EXPECT_NEAR(placed.LocalEulerAngles().y, 90, 1e-3);
  // Parenting under the bone (scale 2) halves the local scale; the placement then scales y by 3.
  EXPECT_NEAR(placed.LocalScale().x, 0.5f, 1e-5);
  EXPECT_NEAR(placed.LocalScale().y, 1.5f, 1e-5);

  // Hiding returns the object it switched off. The copy stays in the hierarchy, so the removal
  // that follows must find it by name while it is inactive.
  EXPECT_EQ(Modules::HideModelUseItem(hero->GetTransform(), "ShoeLeft"), copy);
  EXPECT_FALSE(copy->ActiveSelf());
  Modules::RemoveModelUseItem(hero->GetTransform(), "ShoeLeft");
  // One frame is stepped before looking, so the check does not depend on the object vanishing
  // within the call.
  engine.Step(1.0f / 60);
  EXPECT_EQ(hero->FindDescendant("ShoeLeft"), nullptr);
}

TEST_F(ItemModelsTest, NothingIsCreatedWithoutAPlacementOrABone) {
  size_t objects = engine->ObjectCount();
  // Three ways to fail: "009" has no placement, "002" names a bone the hero lacks, and the last
  // call has no model. The object count shows that no stray copy is left behind.
  EXPECT_EQ(Modules::SetModelUseItem(hero->GetTransform(), "009", shoe, "Shoe", false), nullptr);
  EXPECT_EQ(Modules::SetModelUseItem(hero->GetTransform(), "002", shoe, "Shoe", false), nullptr);
  EXPECT_EQ(Modules::SetModelUseItem(hero->GetTransform(), "001", nullptr, "Shoe", false), nullptr);
  EXPECT_EQ(engine->ObjectCount(), objects);
  EXPECT_EQ(Modules::HideModelUseItem(hero->GetTransform(), "Shoe"), nullptr);
}

TEST_F(ItemModelsTest, SetLayerReachesChildrenOnlyWhenAsked) {
  Modules::SetLayer(*hero, "RVX-Hero", false);
  int layer = engine->LayerIndex("RVX-Hero");
  EXPECT_EQ(hero->Layer(), layer);
  EXPECT_NE(foot->Layer(), layer);
  Modules::SetLayer(*hero, "RVX-Hero", true);
  // The foot lies three levels below the hero, so the flag has to reach all descendants, not just
  // direct children.
  EXPECT_EQ(foot->Layer(), layer);
}

}  // namespace
}  // namespace game
