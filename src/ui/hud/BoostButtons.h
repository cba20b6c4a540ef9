#pragma once
// The boost buttons put up at the start of a run, one per kind of boost owned: the head start at
// (0, 0) and the score booster above it at (0, 120), or at (0, 0) alone. They are copies of the
// template panelShowBuyItems under Modules::containButtonBuy, named after their boost.
#include <string_view>

#include "platform/core/Ref.h"
#include "state/Modules.h"

namespace game {

class BoostButtons {
 public:
  BoostButtons() = delete;

  static constexpr float kButtonStep = 120;

  // The boost button template (published by the content that builds it).
  static inline ObjectRef panelShowBuyItems;

  static void CreateButtonItemBuys();
  // Throws the current buttons away and puts them up again (boosts granted mid-run).
  static void ReCreateButtonItemBuys();
  static engine::GameObject* CallButtonItemBuy(float pointX, float pointY, const SpriteHandle& iconButton,
                                               int totalTime, std::string_view codeItem);
  // The head-start button's lock: "IconLock" and its children shown while the head start is not
  // allowed. Other buttons are not touched.
  static void ShowHeadStartLock(bool allowUse);
  // The live button of a boost, or null.
  static engine::GameObject* FindButton(std::string_view codeItem);
};

}  // namespace game
