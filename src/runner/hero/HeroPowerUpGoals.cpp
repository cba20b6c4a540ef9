// Counting the run's mission items and challenge letters, and paying the goal once it is reached.
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {
namespace {

// Reward kinds the goals pay: coins, keys, hoverboards, head starts, score boosters.
constexpr int kRewardKinds = 5;

void PayGoal(const HeroGoalHooks& hooks, int indexBonus, int valueBonus, const char* what) {
  // The reward index comes from server data: one out of range pays nothing.
  if (indexBonus < 0 || indexBonus >= kRewardKinds) {
    engine::Log::Warningf("the %s's reward kind %d is unknown; nothing is paid", what, indexBonus);
    return;
  }
  if (hooks.bonusMissionsChallenge)
    hooks.bonusMissionsChallenge(indexBonus, "", valueBonus);
  else
    engine::Log::Warningf("no reward payer is wired; the %s's reward %d x%d is not paid", what, indexBonus,
                          valueBonus);
}

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void HeroPowerUps::CountMissionItem() {
  // Without an accepted mission (or once it is done this run) items change nothing.
  if (Modules::dataMissionsUse.empty()) return;
  Modules::runItemMissions += 1;
  ++Stats().missionItems;
  if (Modules::runItemMissions == Modules::totalItemMissions) {
    ++Stats().missionsCompleted;
    Modules::newMissions = false;
    Modules::dataMissionsOld = Modules::dataMissionsUse;
    Modules::SaveDataMissionsOld();
    Modules::dataMissionsUse.clear();
    Modules::SaveDataMissions();
    Show(Modules::panelMissions, false);
    PayGoal(goalHooks, Modules::indexBonusMissions, Modules::totalBonusMissions, "mission");
    return;
  }
  if (goalHooks.updateValueMissions) goalHooks.updateValueMissions();
  Show(Modules::panelMissions, true);
}

void HeroPowerUps::CountChallengeLetter() {
  HeroController* hero = Hero();
  if (!hero || Modules::dataChallengeUse.empty()) return;
  const size_t collected = Modules::listTextColect.size();
  // Only the letter expected now counts, and never one past the end of the word.
  if (hero->indexChallenge < 0 || static_cast<size_t>(hero->indexChallenge) != collected ||
      collected >= Modules::listTextRequire.size())
    return;
  Modules::listTextColect.push_back(hero->valueChallenge);
  ++Stats().challengeLetters;
  if (Modules::listTextColect.size() == Modules::listTextRequire.size()) {
    ++Stats().challengesCompleted;
    Modules::newChallenge = false;
    Modules::dataChallengeOld = Modules::dataChallengeUse;
    Modules::SaveDataChallengeOld();
    Modules::dataChallengeUse.clear();
    Modules::SaveDataChallenge();
    Show(Modules::panelChallenge, false);
    PayGoal(goalHooks, Modules::indexBonusChallenge, Modules::totalBonusChallenge, "challenge");
    return;
  }
  if (goalHooks.updateValueChallenge) goalHooks.updateValueChallenge();
  Show(Modules::panelChallenge, true);
  Invoke("AudoHideChallenge", 2);
}

}  // namespace game
