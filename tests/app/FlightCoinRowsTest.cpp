// Each flight (head start, jetpack, trampoline) flies through the coin rows laid for it: a hero who
// steers into the row's lane takes the coins, so the rows hang where the flights go.
#include <gtest/gtest.h>

#include <cstdio>

#include "content/GameBoot.h"
#include "platform/input/InputSystem.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/items/HighItemsController.h"
#include "state/Modules.h"
#include "support/GameHarness.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::TypeItems;

struct Flight {
  const char* name;
  TypeItems kind;
  bool useBuy;
  bool* flag;
};

// The nearest air coin still ahead of the hero, or null.
engine::GameObject* NextCoin(const game::HighItemsController& pool, const engine::Vector3& hero) {
  engine::GameObject* best = nullptr;
  for (const auto& coin : pool.listCoins) {
    if (!coin || !coin->ActiveInHierarchy()) continue;
    const engine::Vector3 at = coin->GetTransform().Position();
    if (at.z < hero.z - 0.5f) continue;
    if (!best || at.z < best->GetTransform().Position().z) best = coin.Get();
  }
  return best;
}

TEST(FlightCoinRows, EveryFlightCollectsTheRowsLaidForIt) {
  const Flight flights[] = {
      {"head start", TypeItems::hoverbike, true, &Modules::useCable},
      {"jetpack", TypeItems::jetpack, false, &Modules::useRocket},
      {"trampoline", TypeItems::trampoline, false, &Modules::useJumper},
  };
  for (const Flight& flight : flights) {
    SCOPED_TRACE(flight.name);
    GameHarness harness;
    ASSERT_TRUE(harness.WaitForScene(game::kMainScene, 30));
    harness.StepSeconds(1);
    Modules::gameGuide = "NO";
    harness.Engine().GetSystem<engine::input::InputSystem>()->Tap(240, 400);
    ASSERT_TRUE(harness.StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10));

    engine::GameObject* heroObject = Modules::mainCharacter.Get();
    ASSERT_NE(heroObject, nullptr);
    auto* hero = heroObject->GetComponent<game::HeroController>();
    auto* powerUps = heroObject->GetComponent<game::HeroPowerUps>();
    auto* pool = game::HighItemsController::Find();
    ASSERT_TRUE(hero && powerUps && pool);

    powerUps->RunFunctionItem(flight.kind, heroObject->GetTransform().Position().x, flight.useBuy);
    ASSERT_TRUE(*flight.flag);
    const int coinsBefore = Modules::coinPlayer;
    int passed = 0;  // air coins that reached the hero's depth
    int frames = 0;
    engine::GameObject* tracked = nullptr;
    while (*flight.flag && Modules::statusGame == game::StatusGame::play && frames < 60 * 40) {
      const engine::Vector3 at = heroObject->GetTransform().Position();
      engine::GameObject* next = NextCoin(*pool, at);
      if (next != tracked) {
        if (tracked) ++passed;
        tracked = next;
      }
      if (next) {
        // Steer into the coin's lane as a player would, one swipe at a time.
        const float dx = next->GetTransform().Position().x - at.x;
        if (dx > 2.4f && hero->QueuedMove() == 0) hero->MoveRight(false);
        if (dx < -2.4f && hero->QueuedMove() == 0) hero->MoveLeft(false);
      }
      harness.StepFrames(1);
      ++frames;
    }
    const int taken = Modules::coinPlayer - coinsBefore;
    std::printf("%s: %d of %d air coins taken in %d frames\n", flight.name, taken, passed, frames);
    EXPECT_GE(passed, 5) << "the flight laid too few coins to judge";
    // Half-lane coins where a row changes lanes may slip past while the hero is still moving.
    EXPECT_GE(taken, passed * 8 / 10) << taken << " of " << passed << " air coins taken";
  }
}

}  // namespace
}  // namespace plimbury_test
