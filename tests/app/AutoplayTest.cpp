// The autoplay bot over the whole game: it gets through the menu and the tutorial, survives at
// the start speed, collects coins, and plays the same session again for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "content/GameBoot.h"
#include "content/items/ItemContent.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"

namespace plimbury_test {
namespace {

using game::Modules;

struct Session {
  int runs = 0;
  int stretches = 0, repeats = 0;  // three-segment stretches of the normal track, and the repeated ones
  float bestDistance = 0;
  int bestCoins = 0;
  int swipes = 0;
  std::vector<std::string> phases;
};

Session Play(uint64_t seed, float seconds) {
  // The track's pieces take their runner components as the loading screen builds them.
  game::InstallItemDecorators();
  HarnessOptions options;
  options.seed = seed;
  GameHarness harness(options);
  game::app::Autoplay bot;
  Session session;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    bot.Frame(harness.Engine());
    harness.Engine().Step(1.0f / 60);
    const std::string phase = game::StatusGameName(Modules::statusGame);
    if (std::find(session.phases.begin(), session.phases.end(), phase) == session.phases.end())
      session.phases.push_back(phase);
    // The run in progress counts as well as the ones that ended.
    if (Modules::scorePlayer > session.bestDistance) {
      session.bestDistance = Modules::scorePlayer;
      session.bestCoins = Modules::coinPlayer;
    }
  }
  const game::RunStats& stats = game::Stats();
  session.runs = stats.runs;
  session.stretches = stats.segmentStretches;
  session.repeats = stats.segmentRepeats;
  if (stats.distance > session.bestDistance) {
    session.bestDistance = stats.distance;
    session.bestCoins = stats.coinPlayer;
  }
  for (int count : stats.swipes) session.swipes += count;
  return session;
}

TEST(Autoplay, PlaysLikeAPersonForTwoMinutes) {
  const Session session = Play(7, 120);
  EXPECT_GE(session.runs, 1);
  EXPECT_GT(session.bestDistance, 1500);
  EXPECT_GT(session.bestCoins, 100);
  for (const char* phase : {"menu", "start", "play"})
    EXPECT_NE(std::find(session.phases.begin(), session.phases.end(), phase), session.phases.end()) << phase;
}

TEST(Autoplay, TheSameSeedPlaysTheSameSession) {
  const Session first = Play(3, 25);
  const Session second = Play(3, 25);
  EXPECT_GT(first.swipes, 0);
  EXPECT_EQ(first.swipes, second.swipes);
  EXPECT_EQ(first.bestDistance, second.bestDistance);
  EXPECT_EQ(first.bestCoins, second.bestCoins);
}

TEST(Autoplay, AFiveMinuteSessionRarelyRepeatsAStretchOfTrack) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    const Session session = Play(seed, 300);
    ASSERT_GT(session.stretches, 80) << "seed " << seed;
    EXPECT_LT(session.repeats * 100, session.stretches * 10)
        << "seed " << seed << ": " << session.repeats << " of " << session.stretches << " stretches seen before";
  }
}

TEST(Autoplay, WithCoinsBetweenRunsItBuysUpgradesInTheShop) {
  game::InstallItemDecorators();
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  Modules::gameGuide = "NO";
  Modules::totalCoin = 1500;  // the first level of three upgrades
  game::app::Autoplay bot;
  for (int i = 0; i < 20 * 60; ++i) {
    bot.Frame(harness.Engine());
    harness.Engine().Step(1.0f / 60);
  }
  int bought = 0;
  for (const char* kind : game::kUpgradePurchaseKinds) bought += game::Stats().purchases.at(kind);
  EXPECT_EQ(bought, 3);
  EXPECT_EQ(Modules::levelUpgradeRocket + Modules::levelUpgradePower + Modules::levelUpgradeMagnet, 3)
      << "the cheapest rows first, in row order";
  EXPECT_LT(Modules::totalCoin, 500 + 1500);
  EXPECT_GE(game::Stats().runs, 1) << "and then it plays";
}

TEST(Autoplay, WithNoUpgradeWithinReachItSometimesBuysACharacterOrABoard) {
  game::InstallItemDecorators();
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene));
  Modules::gameGuide = "NO";
  for (int* level : {&Modules::levelUpgradeRocket, &Modules::levelUpgradePower, &Modules::levelUpgradeMagnet,
                     &Modules::levelUpgradeXPoint, &Modules::levelUpgradeCable, &Modules::levelUpgradeSkis})
    *level = Modules::maxLevelItem;
  // The game's own cast owned already, so only the test's items are for sale: a character and a
  // board, the board the cheaper, and a character the coins miss.
  for (const game::ObjectRef& ref : Modules::listHeroUse)
    Modules::listHeroUnlock.push_back(ref->GetComponent<game::HeroController>()->idHero);
  for (const game::ObjectRef& ref : Modules::listSkisUse)
    Modules::listSkisUnlock.push_back(ref->GetComponent<game::SkisController>()->idSkis);
  engine::Engine& engine = harness.Engine();
  const auto add = [&engine](game::ObjectRefList& list, const std::string& code, float cost) {
    engine::GameObject* copy = engine.Instantiate(*list.front(), &engine.TemplateRoot());
    if (auto* hero = copy->GetComponent<game::HeroController>()) hero->idHero = code, hero->costHero = cost;
    if (auto* skis = copy->GetComponent<game::SkisController>()) skis->idSkis = code, skis->costSkis = cost;
    list.emplace_back(copy);
  };
  add(Modules::listHeroUse, "921", 3000);
  add(Modules::listHeroUse, "922", 90000);
  add(Modules::listSkisUse, "921", 500);
  Modules::totalCoin = 3500;
  game::app::AutoplayOptions options;
  options.seed = 4;  // a seed whose draw sends it to the character page at the first menu
  game::app::Autoplay bot(options);
  for (int i = 0; i < 30 * 60 && (Modules::codeHeroUse != "921" || Modules::codeSkisUse != "921"); ++i) {
    bot.Frame(harness.Engine());
    harness.Engine().Step(1.0f / 60);
  }
  EXPECT_EQ(Modules::codeSkisUse, "921") << "the cheaper one first";
  EXPECT_EQ(Modules::codeHeroUse, "921");
  EXPECT_EQ(game::Stats().purchases["skis"], 1);
  EXPECT_EQ(game::Stats().purchases["hero"], 1);
  EXPECT_EQ(Modules::totalCoin, 0) << "both in one visit: 500 and then 3000";
  EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "922"), 0);
}

}  // namespace
}  // namespace plimbury_test
