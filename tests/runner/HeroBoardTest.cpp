// The hoverboard: calling it, the tutorial's board step, absorbing a crash and clearing the way,
// and riding along a board-friendly wall.
#include "HeroOutcomeFixture.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/SaveLoadData.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::StatusGame;
using game::TypeAniRun;
using game::TypeItems;

// Starts each test with a board model chosen and two boards in stock. Two are needed so that a
// refused call can be told from an empty stock.
class HeroBoardTest : public HeroOutcomeTest {
 protected:
  HeroBoardTest() {
    // A constructor cannot use the ASSERT macros, since they return from the function. An empty
    // list is therefore reported here, and the condition below keeps front() from being called on
    // it.
    EXPECT_FALSE(Modules::listSkisUse.empty());
    if (!Modules::listSkisUse.empty()) hero->mySkis = Modules::listSkisUse.front();
    Modules::totalSkis = 2;
  }
};

TEST_F(HeroBoardTest, CallingTheBoardSpendsOneAndSavesTheStock) {
  powerUps->UseSkis();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::totalSkis, 1);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveSkis", true), "1");
  EXPECT_EQ(game::Stats().hoverboardsUsed, 1);
  EXPECT_EQ(ModelsNamed("Skis"), 1);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runSkis);

  // One board at a time; none without stock; none on the bonus road.
  powerUps->UseSkis();
  // One board is still in stock, so this refusal comes from the board already in use and not from
  // running out.
  EXPECT_EQ(Modules::totalSkis, 1);
  powerUps->RemoveSkisItem(true);
  EXPECT_EQ(hero->typeAniRun, TypeAniRun::runNormal);
  // The board has ended and one is left, which makes the bonus road the only reason to refuse. The
  // last call then swaps the conditions: no bonus road, but an empty stock.
  Modules::useBonus = true;
  powerUps->UseSkis();
  EXPECT_FALSE(Modules::useSkis);
  Modules::useBonus = false;
  Modules::totalSkis = 0;
  powerUps->UseSkis();
  EXPECT_FALSE(Modules::useSkis);
}

TEST_F(HeroBoardTest, TheTutorialTakesTheBoardOnlyAtItsBoardStep) {
  engine::GameObject* guide = Engine().CreateObject("Guide");
  auto* label = Engine().CreateObject("TextGuide", guide)->AddComponent<engine::ui::Text>();
  Modules::panelGameGuide = guide;
  Modules::gameGuide = "YES";
  // Without a head start to teach, the board step is the tutorial's last. It then saves "NO",
  // shows the closing text and hides the panel about a second later.
  Modules::totalHeadStart = 0;
  Modules::stepGuide = 3;
  powerUps->UseSkis();
  EXPECT_FALSE(Modules::useSkis);

  Modules::stepGuide = 4;
  powerUps->UseSkis();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "NO");
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveGameGuide", true), "NO");
  EXPECT_EQ(label->GetText(), game::AllLanguages::playBeginMove[Modules::indexLanguage]);
  StepSeconds(1.1f);
  EXPECT_FALSE(guide->ActiveSelf());
}

// With one head start in stock the step still advances to 5, but gameGuide stays "YES" because one
// more lesson follows. Using the board also switches allowUseHoverbike back on.
TEST_F(HeroBoardTest, WithAHeadStartTheTutorialGoesOnToTheHeadStartButton) {
  Modules::gameGuide = "YES";
  Modules::stepGuide = 4;
  Modules::totalHeadStart = 1;
  Modules::allowUseHoverbike = false;
  powerUps->UseSkis();
  EXPECT_TRUE(Modules::useSkis);
  EXPECT_EQ(Modules::stepGuide, 5);
  EXPECT_EQ(Modules::gameGuide, "YES");
  EXPECT_TRUE(Modules::allowUseHoverbike);
}

// The hero stands near z 0, so the objects at z 20 to 40 are inside the 78 radius and the one at
// 90 is not. Ordinary barriers and coins in reach are switched off. A neverDestroy barrier, a gate
// and a tunnel start stay, as the road ahead still needs them.
TEST_F(HeroBoardTest, TheBoardAbsorbsACrashAndClearsTheWayAhead) {
  Modules::speedGame = 0.78f;  // clearing radius 100 × 0.78 = 78
  engine::GameObject* near = Barrier("Near", {0, 1.5f, 40}, {2, 3, 2});
  engine::GameObject* far = Barrier("Far", {0, 1.5f, 90}, {2, 3, 2});  // wholly beyond 78
  engine::GameObject* kept = Barrier("NeverDestroy", {5, 1.5f, 30}, {2, 3, 2});
  kept->GetComponent<game::BarrierInformation>()->neverDestroy = true;
  engine::GameObject* coin = Pickup(TypeItems::coin, {-5, 1, 20});
  engine::GameObject* gate = Pickup(TypeItems::nextGate, {5, 1, 20});
  engine::GameObject* tunnel = Pickup(TypeItems::startTunner, {-5, 1, 30});
  engine::GameObject* hit = Barrier("Hit", {0, 1.5f, 6}, {2, 3, 1});
  powerUps->UseSkis();
  // The chaser is put near first, so the 2 read after the crash shows that the board also sends
  // him back.
  Modules::distanceEnemy = 1;
  StepSeconds(0.5f);

  // The run stops as soon as the board is gone, and the checks below see the state right after the
  // crash.
  RunInto(hit, [] { return !Modules::useSkis; });
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(game::Stats().crashes, 0);
  EXPECT_FALSE(hit->ActiveSelf());
  EXPECT_FALSE(near->ActiveSelf());
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_TRUE(far->ActiveSelf());
  EXPECT_TRUE(kept->ActiveSelf());
  EXPECT_TRUE(gate->ActiveSelf());
  EXPECT_TRUE(tunnel->ActiveSelf());
}

// With a HUD, RebornSkis only starts closing the board's timer panel, and the board ends when the
// panel has closed. Code that calls it must not expect useSkis to be false straight away.
TEST_F(HeroBoardTest, WithTheHudTheBoardEndsThroughItsTimerPanel) {
  BuildHud();
  powerUps->UseSkis();
  Step();
  ASSERT_EQ(Modules::containMesItems->ChildCount(), 1u);
  collisions->RebornSkis();
  EXPECT_TRUE(Modules::useSkis);  // the panel closes first
  StepSeconds(0.5f);
  EXPECT_FALSE(Modules::useSkis);
  EXPECT_EQ(ModelsNamed("Skis"), 0);
}

TEST_F(HeroBoardTest, ABoardFriendlyWallIsRiddenInsteadOfAStumble) {
  powerUps->UseSkis();
  StepSeconds(0.5f);
  engine::GameObject* wall = Barrier("Wall", {5, 1.5f, 0}, {2, 3, 6});
  // The wall has the same size and place as the block that makes the hero stumble in the contact
  // tests. Here the supportSkis flag together with an active board turns the side contact into a
  // ride.
  wall->GetComponent<game::BarrierInformation>()->supportSkis = true;
  hero->MoveRight(false);
  for (int frame = 0; frame < 30 && hero->handleJumpSkisWall == 0; ++frame) Step();
  // The value is 0 while no wall is ridden and 2 for a wall on the right, matching the
  // wallRightSkis animation.
  EXPECT_EQ(hero->handleJumpSkisWall, 2);
  EXPECT_EQ(hero->mesAniRunNow, TypeAniRun::wallRightSkis);
  EXPECT_EQ(game::Stats().stumbles, 0);
  EXPECT_TRUE(Modules::useSkis);
}

}  // namespace
}  // namespace plimbury_test
