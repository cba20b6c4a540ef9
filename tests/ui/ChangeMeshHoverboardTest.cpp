// The board slung on the hero's back shows the board in use: it is handed the look of the chosen
// board each time it shows, and keeps its own for a code nobody has.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameBoot.h"
#include "content/MainGameScene.h"
#include "platform/render/MeshRenderer.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "ui/hero/ChangeMeshHoverboard.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST(ChangeMeshHoverboard, TheCarriedBoardTakesTheLookOfTheBoardInUse) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  harness.StepFrames(2);
  ASSERT_TRUE(Modules::mainCharacter);
  engine::GameObject* carried = Modules::mainCharacter->FindDescendant("SkisBack");
  ASSERT_NE(carried, nullptr);
  auto* look = carried->GetComponentInChildren<game::ChangeMeshHoverboard>(true);
  ASSERT_NE(look, nullptr) << "the menu's hero has its carried board's look";
  EXPECT_EQ(look->listHoverboard.size(), Modules::listSkisUse.size()) << "a look for every board";
  auto* renderer = carried->GetComponent<engine::render::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  const auto own = renderer->mesh;

  // Another board's look, chosen: shown the next time the carried board shows.
  auto other = std::make_shared<engine::render::Mesh>();
  look->listHoverboard.push_back({"777", other, renderer->material});
  Modules::codeSkisUse = "777";
  carried->SetActive(false);
  carried->SetActive(true);
  EXPECT_EQ(renderer->mesh, other);

  Modules::codeSkisUse = "999";
  renderer->mesh = own;
  carried->SetActive(false);
  carried->SetActive(true);
  EXPECT_EQ(renderer->mesh, own) << "no record: the model keeps its look";
}

}  // namespace
}  // namespace plimbury_test
