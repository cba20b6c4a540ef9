// The cast a player chooses from: seven heroes and ten boards with their codes, descriptions and
// prices; every hero plays every clip and wears every item; the chosen pair is the one on the menu
// and in a run, also after a restart; a saved code the game does not know falls back to the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/MainGameScene.h"
#include "content/hero/HeroClipLibrary.h"
#include "content/hero/HeroSkeleton.h"
#include "platform/render/MeshRenderer.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/hero/SkisController.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Turns a zero-based list index into the three-digit code that counts from one: 0 gives "001" and
// 9 gives "010".
std::string Code(int index) {
  char code[16];
  std::snprintf(code, sizeof(code), "%03d", index + 1);
  return code;
}

// Zero passes, since the first hero and board are free; a negative price or one with a fraction,
// such as 99.5, does not.
bool Whole(float price) { return price >= 0 && std::floor(price) == price; }

// The board's length in centimetres as its description gives it ("Length: 75 cm").
int DescribedLength(int note) {
  // The English text is read because the search below looks for an English label.
  const std::string text = game::AllLanguages::heroInfoHoverboard[static_cast<size_t>(note)][game::kLangEnglish];
  const size_t at = text.find("Length: ");
  // Skips the eight characters of the label, and stoi then stops at the space before the unit, so
  // "Length: 75 cm" gives 75. A text without the label gives -1, which the later check for a
  // length above 0 reports.
  return at == std::string::npos ? -1 : std::stoi(text.substr(at + 8));
}

// Gives null if the object, its renderer or its mesh is absent. The pointer is borrowed from the
// renderer and serves to tell whether two objects share one mesh, not merely equal shapes.
const engine::render::Mesh* MeshOf(const engine::GameObject* object) {
  const auto* renderer = object ? object->GetComponent<engine::render::MeshRenderer>() : nullptr;
  return renderer ? renderer->mesh.get() : nullptr;
}

// Each test gets its own harness, already waiting in the main scene. A fatal failure in SetUp
// keeps the test body from running, so the tests can count on that scene. The chosen codes and
// lists live in the static Modules, not in the fixture.
class CastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<GameHarness>();
    ASSERT_TRUE(harness->WaitForScene(game::kMainScene));
  }

  // Reads the current hero on each call, so a test can ask again after a restart or the start of a
  // run. Null means there is no hero or he has no controller.
  game::HeroController* MenuHero() {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    return hero ? hero->GetComponent<game::HeroController>() : nullptr;
  }

  std::unique_ptr<GameHarness> harness;
};

TEST_F(CastTest, SevenHeroesAndTenBoardsCarryTheirCodesDescriptionsAndPrices) {
  ASSERT_EQ(Modules::listHeroUse.size(), 7u);
  // Starts below zero so the free first hero passes the strict comparison; after him, two equal
  // prices in a row fail.
  float previous = -1;
  for (size_t i = 0; i < Modules::listHeroUse.size(); ++i) {
    const auto* hero = Modules::listHeroUse[i]->GetComponent<game::HeroController>();
    ASSERT_NE(hero, nullptr);
    SCOPED_TRACE(hero->idHero);
    EXPECT_EQ(hero->idHero, Code(static_cast<int>(i)));
    EXPECT_EQ(hero->noteHero, static_cast<int>(i));
    EXPECT_TRUE(Whole(hero->costHero)) << hero->costHero;
    EXPECT_GT(hero->costHero, previous);  // dearer down the list
    previous = hero->costHero;
  }
  EXPECT_EQ(Modules::listHeroUse[0]->GetComponent<game::HeroController>()->costHero, 0);
  EXPECT_EQ(Modules::listHeroUse[1]->GetComponent<game::HeroController>()->idHero, Modules::codeHeroReward);

  ASSERT_EQ(Modules::listSkisUse.size(), 10u);
  // Pairs of the described length in centimetres and the mesh's length along z, compared with one
  // another once all boards are read.
  std::vector<std::pair<int, float>> lengths;
  bool anyOnSale = false;
  for (size_t i = 0; i < Modules::listSkisUse.size(); ++i) {
    const engine::GameObject* board = Modules::listSkisUse[i].Get();
    const auto* skis = board->GetComponent<game::SkisController>();
    ASSERT_NE(skis, nullptr);
    SCOPED_TRACE(skis->idSkis);
    EXPECT_EQ(skis->idSkis, Code(static_cast<int>(i)));
    EXPECT_EQ(board->Name(), "Skis" + skis->idSkis);  // the menu finds the chosen board by this name
    EXPECT_EQ(skis->noteSkis, static_cast<int>(i));
    EXPECT_TRUE(Whole(skis->costSkis)) << skis->costSkis;
    anyOnSale = anyOnSale || skis->iconSale;
    const engine::render::Mesh* mesh = MeshOf(board);
    ASSERT_NE(mesh, nullptr);
    const auto& bounds = mesh->GetBounds();
    // Measured on the mesh's own bounds, so the position and scale of the template do not enter
    // into it.
    lengths.emplace_back(DescribedLength(skis->noteSkis), bounds.max.z - bounds.min.z);
  }
  EXPECT_EQ(Modules::listSkisUse[0]->GetComponent<game::SkisController>()->costSkis, 0);
  EXPECT_TRUE(anyOnSale);
  // The first-run gift is the board its message names.
  for (const game::ObjectRef& ref : Modules::listSkisUse) {
    const auto* skis = ref->GetComponent<game::SkisController>();
    if (skis->idSkis != Modules::codeSkisReward) continue;
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(std::string(game::AllLanguages::heroInfoHoverboard[static_cast<size_t>(skis->noteSkis)][0]).rfind(
                  "Outspace SL", 0),
              0u);
  }
  // A longer board in the descriptions is longer on screen; equal lengths look equal.
  for (const auto& [cmA, shownA] : lengths)
    for (const auto& [cmB, shownB] : lengths) {
      // Each pair comes up in both orders, so only the shorter-first order needs a check and the
      // longer-first one falls through. The units differ, so only the order of the sizes is
      // compared, not their ratio.
      ASSERT_GT(cmA, 0);
      if (cmA < cmB) {
        EXPECT_LT(shownA, shownB) << cmA << " cm against " << cmB << " cm";
      } else if (cmA == cmB) {
        EXPECT_NEAR(shownA, shownB, 0.01f) << cmA << " cm";
      }
    }
}

TEST_F(CastTest, EveryHeroPlaysEveryClipAndWearsEveryItemOnItsBones) {
  // One row for each thing to wear: the name used to look up its placement, the model, the bone it
  // must hang from and the expected scale.
  struct Item {
    const char* name;
    const engine::GameObject* item;
    const char* bone;
    float scale;  // of the model against the body's own scale (a board keeps its size)
  };
  std::vector<Item> items = {{"ShoeLeft", Modules::itemShoeLeft.Get(), "FootL", 1.1f},
                             {"ShoeRight", Modules::itemShoeRight.Get(), "FootR", 1.1f},
                             {"Magnet", Modules::itemMagnet.Get(), "HandR", 1},
                             {"Rocket", Modules::itemRocket.Get(), "Spine", 1},
                             {"Cable", Modules::itemCable.Get(), "Hips", 1}};
  // All boards share the placement name "Skis". Their scale of 0 is a marker, not a size: it
  // selects the fixed expected scale of 1 below.
  for (const game::ObjectRef& board : Modules::listSkisUse) items.push_back({"Skis", board.Get(), "BoardBone", 0});

  std::set<float> heights;
  for (const game::ObjectRef& ref : Modules::listHeroUse) {
    // Works on a copy, so switching it on and dressing it leaves the template as the other tests
    // and the menu expect it.
    engine::GameObject* copy = harness->Engine().Instantiate(*ref);
    copy->SetActive(true);
    auto* hero = copy->GetComponent<game::HeroController>();
    SCOPED_TRACE(hero->idHero);
    hero->SetupShowMenu(2);
    for (int j = 0; j < game::hero::kJointCount; ++j)
      EXPECT_NE(copy->Find(game::hero::JointPath(static_cast<game::hero::Joint>(j))), nullptr)
          << game::hero::JointPath(static_cast<game::hero::Joint>(j));
    // The scale in the world, with all parents counted in; it stands for the hero's height and is
    // the base for the worn items' sizes.
    const float bodyScale = copy->Find("Model")->GetTransform().LossyScale().x;
    heights.insert(bodyScale);

    // A track without its joint is logged when the clip binds.
    LogCapture log;
    for (const engine::ClipHandle& clip : game::hero::HeroClipLibrary()) {
      // A frame is stepped after each clip so that it is really played, and any warning is in the
      // log before the next clip replaces it.
      hero->CallAniMenu(clip, 1, false);
      harness->StepFrames(1);
    }
    // Only lines that begin with "clip " count; other warnings in the same frames do not fail the
    // test.
    for (const std::string& line : log.Lines(engine::LogLevel::Warning))
      EXPECT_EQ(line.rfind("clip ", 0), std::string::npos) << line;

    for (const Item& item : items) {
      SCOPED_TRACE(item.name);
      ASSERT_NE(item.item, nullptr);
      // The placement depends on both the body code and the item name, which is why each item is
      // tried on each hero. Null means that this pair has none.
      engine::GameObject* worn =
          Modules::SetModelUseItem(copy->GetTransform(), hero->codeBody, item.item, item.name, true);
      ASSERT_NE(worn, nullptr) << "no placement for body " << hero->codeBody;
      EXPECT_EQ(worn->Parent()->Name(), item.bone);
      // On a body scaled to 0.9 a shoe should come out at 1.1 times that, 0.99, while a board
      // stays at 1 on any body.
      const float expected = item.scale > 0 ? item.scale * bodyScale : 1;
      EXPECT_NEAR(worn->GetTransform().LossyScale().x, expected, 1e-3f);
      harness->Engine().Destroy(worn);
    }
    harness->Engine().Destroy(copy);
    harness->StepFrames(1);
  }
  // Counts distinct scales, so some of the seven heroes may share a height.
  EXPECT_GE(heights.size(), 4u) << "the heroes differ in height";
}

TEST_F(CastTest, TheChosenHeroAndBoardAreOnTheMenuAndInARunAfterARestart) {
  Modules::codeHeroUse = "004";
  Modules::codeSkisUse = "007";
  // Setting the codes changes only the running state; the save calls put them where the restarted
  // game can read them back.
  Modules::SaveBodyHero();
  Modules::SaveSkisHero();
  // A stock above zero gives the hero a board to carry on the menu and to use in the run.
  Modules::totalSkis = 2;
  Modules::SaveSkis();
  harness->Restart();
  ASSERT_TRUE(harness->WaitForScene(game::kMainScene));
  harness->StepFrames(2);

  // The engine is asked for again and the board looked up only after the restart, so the pointer
  // belongs to the game now running.
  const engine::GameObject* chosenBoard = harness->Engine().TemplateRoot().Find("Skis007");
  ASSERT_NE(chosenBoard, nullptr);
  game::HeroController* hero = MenuHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->idHero, "004");
  // The hero refers to the template itself, so the pointers can be compared directly; the boards
  // he carries and rides are compared by mesh.
  EXPECT_EQ(hero->mySkis.Get(), chosenBoard);
  // On the menu he stands: the board is slung on his back, not lying under his feet.
  engine::GameObject* underFeet = hero->Owner().FindDescendant("BoardBone");
  // The bone may have children, but each must be switched off itself; being hidden through a
  // parent would not be enough.
  for (size_t i = 0; i < underFeet->ChildCount(); ++i) EXPECT_FALSE(underFeet->GetChild(i)->ActiveSelf());
  engine::GameObject* carried = hero->Owner().FindDescendant("SkisBack");
  ASSERT_NE(carried, nullptr);
  EXPECT_TRUE(carried->ActiveInHierarchy());
  EXPECT_EQ(MeshOf(carried), MeshOf(chosenBoard));

  Modules::gameGuide = "NO";
  game::FindPageMainGame()->ClickPlayGame(false);
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10));
  hero = MenuHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->idHero, "004");
  hero->Owner().GetComponent<game::HeroPowerUps>()->UseSkis();
  harness->StepFrames(2);
  ASSERT_TRUE(Modules::useSkis);
  const engine::GameObject* ridden = hero->skisNow.Get();
  ASSERT_NE(ridden, nullptr);
  // Active through the whole chain of parents, so the board is really shown and not just switched
  // on under something hidden.
  EXPECT_TRUE(ridden->ActiveInHierarchy());
  EXPECT_EQ(ridden->Parent()->Name(), "BoardBone");
  EXPECT_EQ(MeshOf(ridden), MeshOf(chosenBoard));
  EXPECT_FALSE(carried->ActiveInHierarchy());  // riding it, not carrying it
}

TEST_F(CastTest, SavedCodesTheGameDoesNotKnowFallBackToTheFirstWithALine) {
  // As a save from another build of the game might hold them.
  Modules::codeHeroUse = "042";
  Modules::codeSkisUse = "nope";
  Modules::SaveBodyHero();
  Modules::SaveSkisHero();
  // Capturing begins before the restart because the saved codes are read, and the warnings
  // written, while the game starts up again.
  LogCapture log;
  harness->Restart();
  ASSERT_TRUE(harness->WaitForScene(game::kMainScene));
  size_t heroLines = 0, boardLines = 0;
  for (const std::string& line : log.Lines(engine::LogLevel::Warning)) {
    // The comparison adds 1 or 0, so this counts lines. The quotes are part of the search, so the
    // digits inside some longer number do not match.
    heroLines += line.find("\"042\"") != std::string::npos;
    boardLines += line.find("\"nope\"") != std::string::npos;
  }
  // Exactly one line for each bad code: silence would hide the fallback, and a repeat would mean
  // the code was still being looked up.
  EXPECT_EQ(heroLines, 1u);
  EXPECT_EQ(boardLines, 1u);
  // The codes themselves must have been replaced, not just the hero and board on show, so later
  // look-ups find a known entry.
  EXPECT_EQ(Modules::codeHeroUse, "001");
  EXPECT_EQ(Modules::codeSkisUse, "001");
  ASSERT_NE(MenuHero(), nullptr);
  EXPECT_EQ(MenuHero()->idHero, "001");
  EXPECT_EQ(MenuHero()->mySkis->Name(), "Skis001");
}

}  // namespace
}  // namespace plimbury_test
