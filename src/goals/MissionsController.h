/*
 * Ties the shared flow of the goal box to missions. GoalDialog reaches the mission strings, flags,
 * address and table name through the protected overrides, so its own code names no mission state.
 * Fetching and accepting are forwarded to the base class, and this class adds the display of item,
 * count and reward.
 */
#pragma once
// The mission box: the item to pick up in one run with its count, and the reward with its amount.
#include "goals/GoalDialog.h"

namespace game {

class MissionsController final : public GoalDialog {
  ENGINE_COMPONENT(MissionsController)
 public:
  engine::Ref<engine::ui::Image> iconRequire, iconResult;
  TextRef numRequire, numResult;

  void GetValueMissions() { StartFetch(); }
  void GetNewMissions() { AcceptOffered(); }
  void SetValueContent(const std::string& dataString) override;
  void VisitRefs(engine::RefVisitor& v) override;
  static void BindMethods(engine::MethodTable& t);

 protected:
  std::string& Use() const override { return Modules::dataMissionsUse; }
  // Accepting copies this string, so the offer stays here afterwards.
  std::string& Offered() const override { return Modules::dataMissionsNew; }
  const std::string& Old() const override { return Modules::dataMissionsOld; }
  bool NewDay() const override { return Modules::newMissions; }
  bool& AutoGet() const override { return Modules::autoGetMissions; }
  // GoalDialog calls this after it sets or clears the accepted string, and again when the box is
  // closed.
  void SaveUse() const override { Modules::SaveDataMissions(); }
  void Arm() const override;
  const std::string& Link() const override { return Modules::linkGetMissions; }
  const char* Table() const override { return "MissionsiRun"; }
  const char* What() const override { return "mission"; }
  Texts LabelTexts() const override;
  bool Readable(const std::string& text, std::string& problem) const override;
};

}  // namespace game
