#pragma once
// One single-use boost button of the run (head start or score booster) under
// Modules::containButtonBuy: a tap spends one boost, and the button closes when none is left.
#include <string>

#include "platform/core/Component.h"

namespace game {

class ButtonItemBuy final : public engine::Component {
  ENGINE_COMPONENT(ButtonItemBuy)
 public:
  static constexpr const char* kHeadStart = "headStart";
  static constexpr const char* kScoreBooster = "scoreBooster";
  // The tutorial step at which the head start may be tried.
  static constexpr int kGuideStepHeadStart = 5;

  std::string codeItem;  // kHeadStart or kScoreBooster

  static void BindMethods(engine::MethodTable& table);
  // The button's tap.
  void ClickButton();
  // The end of the closing animation: the other buttons drop into the freed place.
  void AddForeDown();
  // Scheduled by the tutorial's head start: hides the hint and shows the goals.
  void RemoveGuide();

 private:
  void ClickHeadStart();
  void ClickScoreBooster();
  // Shows the count left and closes the button once none is left.
  void ShowCountLeft(int& total);
  void EndGuideWithHeadStart();
};

}  // namespace game
