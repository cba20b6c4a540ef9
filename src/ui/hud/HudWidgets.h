#pragma once
// The in-run widgets the runner and the track call for: power-up timer panels, "+N" pop-ups and
// the bonus-road banner. They are built from the containers and templates published in Modules;
// a missing one is logged and the call does nothing.
#include <span>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "state/Enums.h"
#include "state/Modules.h"

namespace game {

class HudWidgets {
 public:
  HudWidgets() = delete;

  // Timer panel x positions inside Modules::containMesItems, and the height of a row.
  static constexpr float kRightColumnX = 250;
  static constexpr float kLeftColumnX = -490;
  static constexpr float kRowHeight = 60;

  // Opens a timer panel for a power-up that starts, or restarts the one already timing it.
  static void SetPanelShowItem(TypeItems codeItem, const SpriteHandle& icon);
  // The slot a new panel takes, given the slots in use: the first free one, only odd ones (the
  // right column) while boost buttons hold the left.
  static int ChooseTimerSlot(std::span<const int> usedSlots, bool boostsPresent);
  // Closes every timer panel of the item (RemovePanel); false when none times it.
  static bool RemoveItemPanels(TypeItems codeItem, bool handleContent);
  // Whether a timer panel of the item runs under Modules::containMesItems.
  static bool ItemTimerRunning(TypeItems codeItem);

  // A pop-up "+N" (or "-N" for a decrease) at a local point under parent, gone after timeDestroy s.
  static engine::GameObject* ShowPanelEffectAddPoint(int pointAdd, const engine::Vector3& location,
                                                     engine::GameObject* parent, float timeDestroy);
  static std::string PointAddText(int pointAdd);

  // The bonus-road banner; the track calls it with 2 when a bonus road begins.
  static void ShowMessageBonusRoad(int typeMessage);
};

}  // namespace game
