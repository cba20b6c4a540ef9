/*
 * Fills in the mission side of the goal box: checking a string, showing it and arming it.
 * ReadMission does the reading for the check and for the display, and ResetMissions uses it too
 * when arming, with the same GoalLimits::OfGame limits, so the three agree on what a mission is.
 * No parsed goal is kept here; each step reads the string again.
 */
#include "goals/MissionsController.h"

#include "goals/GoalData.h"
#include "goals/GoalRun.h"
#include "runner/items/GoalItemModels.h"
#include "state/AllLanguages.h"

namespace game {

void MissionsController::BindMethods(engine::MethodTable& t) {
  t.Bind<&GoalDialog::StartShowMessage>("StartShowMessage");
  t.Bind<&GoalDialog::UpdateLanguage>("UpdateLanguage");
  t.Bind<&GoalDialog::HandleFailLoad>("HandleFailLoad");
  t.Bind<&GoalDialog::ButtonApplyCancelClick>("ButtonApplyCancelClick");
  t.Bind<&GoalDialog::ButtonCloseClick>("ButtonCloseClick");
  t.Bind<&MissionsController::GetValueMissions>("GetValueMissions");
  t.Bind<&MissionsController::GetNewMissions>("GetNewMissions");
}

void MissionsController::VisitRefs(engine::RefVisitor& v) {
  // Without this call the visitor would miss the box, its button and its labels, which the base
  // class holds.
  GoalDialog::VisitRefs(v);
  v(iconRequire, iconResult, numRequire, numResult);
}

void MissionsController::Arm() const { ResetMissions(); }

GoalDialog::Texts MissionsController::LabelTexts() const {
  return {&AllLanguages::menuMissions, &AllLanguages::menuTitleMissions, &AllLanguages::menuNoteMissions,
          &AllLanguages::menuNoMissions};
}

bool MissionsController::Readable(const std::string& text, std::string& problem) const {
  return ReadMission(text, GoalLimits::OfGame(), &problem).has_value();
}

void MissionsController::SetValueContent(const std::string& dataString) {
  const auto goal = ReadMission(dataString, GoalLimits::OfGame());
  if (!goal) {
    HandleFailLoad();
    return;
  }
  const GoalItemModelLists& lists = GoalItemModels();
  // The index needs no check of its own, as ReadMission refuses kinds at or beyond the size of
  // this same list. The bonus icon list has no such tie, hence the size test below.
  if (iconRequire && lists.listMissions[goal->itemKind].icon) iconRequire->SetSprite(lists.listMissions[goal->itemKind].icon);
  if (numRequire) numRequire->SetText("x" + std::to_string(goal->count));
  if (iconResult && static_cast<size_t>(goal->rewardKind) < Modules::listIconBonus.size() &&
      Modules::listIconBonus[goal->rewardKind])
    iconResult->SetSprite(Modules::listIconBonus[goal->rewardKind]);
  if (numResult) numResult->SetText("x" + std::to_string(goal->rewardAmount));
}

}  // namespace game
