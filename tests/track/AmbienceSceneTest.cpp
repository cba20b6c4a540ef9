// The ambience as the main scene puts it together: the bending object under the world camera and
// its saved switch, the fog and backdrop, the turning sky, the lamps on the scenery, the shadows.
#include <gtest/gtest.h>

#include <vector>

#include "content/GameBoot.h"
#include "content/track/Ambience.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldBendController.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "track/ChangeHeightFog.h"
#include "track/ChangeLightFence.h"
#include "track/CurvedController.h"
#include "track/RotateSkyBox.h"
#include "track/ShadowFixed.h"

namespace plimbury_test {
namespace {

using game::Modules;

// The bending object is looked up as a child of the world camera, so moving it elsewhere in the
// scene makes the lookups below fail.
std::string CurvedWorldPath() { return std::string("MainCamera/") + game::kCurvedWorldName; }

// Boots the real game to its main scene and checks the links between the ambience parts, which the
// tests of the single components set by hand.
TEST(AmbienceScene, TheWorldCameraCarriesBendingFogAndSkyOverTheBackdrop) {
  game::ResetModules();
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));

  engine::GameObject* curved = harness.Find(CurvedWorldPath());
  ASSERT_NE(curved, nullptr);
  EXPECT_TRUE(curved->ActiveSelf());
  ASSERT_NE(curved->GetComponent<game::CurvedController>(), nullptr);
  // Both have to be the same component on the same object, not merely two of the same type.
  EXPECT_EQ(curved->GetComponent<game::CurvedController>()->myCurved.Get(),
            curved->GetComponent<engine::render::WorldBendController>());
  // A default WorldBend is the flat world, so any difference shows that a bend is really in force.
  EXPECT_NE(engine::render::CurrentWorldBend(), engine::render::WorldBend{});

  auto* fog = harness.FindComponent<game::ChangeHeightFog>("MainCamera");
  ASSERT_NE(fog, nullptr);
  EXPECT_FALSE(fog->Enabled()) << "on only for a balloon flight";
  ASSERT_TRUE(Modules::panelFakeCity);
  auto* backdrop = Modules::panelFakeCity->GetComponent<engine::render::MeshRenderer>();
  ASSERT_NE(backdrop, nullptr);
  // Compares pointers, not colours: the fog fades the material it holds, and the backdrop only
  // fades with it if it draws with that very material.
  EXPECT_EQ(fog->matBGFakeCity, backdrop->material);

  auto* sky = harness.FindComponent<game::RotateSkyBox>("MainCamera");
  ASSERT_NE(sky, nullptr);
  // The same holds for the sky: the turning component must hold the material the render settings
  // use, or its work would not show.
  EXPECT_EQ(sky->myMatSky, engine::render::RenderSettings::Current().skyMaterial);
  EXPECT_NE(sky->myMatSky->MainTexture(), nullptr);

  for (const game::ObjectRef& hero : Modules::listHeroUse) {
    auto* shadow = hero->GetComponent<game::ShadowFixed>();
    ASSERT_NE(shadow, nullptr) << hero->Name();
    EXPECT_TRUE(shadow->fakeShadow) << hero->Name();
    EXPECT_TRUE(shadow->pointRaycast) << hero->Name();
  }
  game::ResetModules();
}

// Looks through the whole terrain pool, so the wiring is checked for each lamp found there, while
// the running cycle is only expected of some.
TEST(AmbienceScene, ScenerySegmentsCarryCyclingLampsWithTheirSideScenery) {
  game::ResetModules();
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  engine::GameObject* pool = Modules::poolTerrains.Get();
  ASSERT_NE(pool, nullptr);
  std::vector<game::ChangeLightFence*> lights;
  pool->GetComponentsInChildren(lights, true);
  ASSERT_FALSE(lights.empty());
  for (game::ChangeLightFence* light : lights) {
    // The lamp's direct parent has to be the side scenery, so that the two are shown and hidden
    // together.
    EXPECT_EQ(light->Owner().Parent()->Name(), "TwoSide");
    EXPECT_TRUE(light->lightRed && light->lightGreen && light->lightYellow);
  }
  // The lamps of the segments on show have started their cycle.
  size_t cycling = 0;
  // A pending delayed call to UpdateNewLight is the sign that a lamp's cycle is running.
  for (game::ChangeLightFence* light : lights) cycling += light->IsInvoking("UpdateNewLight") ? 1 : 0;
  // One running lamp is enough, since lamps on segments not yet shown need not have started.
  EXPECT_GT(cycling, 0u);
  game::ResetModules();
}

// Saves the switch as off and restarts the game, so the value has to come back from the saved
// settings and act while the scene is being built.
TEST(AmbienceScene, BendingSwitchedOffInTheSettingsKeepsTheWorldFlatFromTheStart) {
  game::ResetModules();
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  Modules::curvedWorld = 0;
  // Without this save the restart would have no changed value to load.
  Modules::SaveSettingValue();
  harness.Restart();
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  // Checks the loaded value first, so a failure to save or load is told apart from a scene that
  // ignores the switch.
  ASSERT_EQ(Modules::curvedWorld, 0);
  engine::GameObject* curved = harness.Find(CurvedWorldPath());
  ASSERT_NE(curved, nullptr);
  EXPECT_FALSE(curved->ActiveSelf());
  // Gives the scene a second of frames in which a bend could still be applied before the world is
  // checked to be flat.
  harness.StepSeconds(1);
  EXPECT_EQ(engine::render::CurrentWorldBend(), engine::render::WorldBend{});
  game::ResetModules();
}

}  // namespace
}  // namespace plimbury_test
