#pragma once
// The models that mission pick-ups and challenge letters show on the track. The goals' content
// fills these lists at start-up (one mission record per mission item kind, one challenge record per
// letter); until it does they are empty, and such pick-ups stay hidden.
#include <string>
#include <vector>

#include "state/Modules.h"

namespace game {

struct MissionItemModel {
  SpriteHandle icon;  // shown in the mission box and the run's mission strip
  ObjectRef model;    // the 3D model of that mission item kind
};

struct ChallengeLetterModel {
  std::string value;  // the letter, compared exactly (case-sensitive)
  ObjectRef model;
};

struct GoalItemModelLists {
  std::vector<MissionItemModel> listMissions;
  std::vector<ChallengeLetterModel> listChallenge;
};

// The one set of lists of this process; cleared with the game state by ResetGoalItemModels.
GoalItemModelLists& GoalItemModels();
void ResetGoalItemModels();

}  // namespace game
