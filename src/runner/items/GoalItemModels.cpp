/*
 * Keeps the lists in a function static, built on first use.
 */
#include "runner/items/GoalItemModels.h"

namespace game {

GoalItemModelLists& GoalItemModels() {
  static GoalItemModelLists lists;
  return lists;
}

void ResetGoalItemModels() { GoalItemModels() = GoalItemModelLists(); }

}  // namespace game
