// The goal limits of the running game, apart from the readers in GoalData.cpp so those read
// goal strings with nothing of the game's content linked.
#include "goals/GoalData.h"
#include "runner/items/GoalItemModels.h"

namespace game {

GoalLimits GoalLimits::OfGame() {
  GoalLimits limits;
  const GoalItemModelLists& lists = GoalItemModels();
  limits.missionKinds = static_cast<int>(lists.listMissions.size());
  for (const ChallengeLetterModel& record : lists.listChallenge)
    if (record.model) limits.letters.push_back(record.value);
  return limits;
}

}  // namespace game
