/*
 * Finds a hint in a fixed table by its key and picks the touch or the pad wording. The device is
 * asked at the time of the lookup, so a text already fetched does not change when the player
 * switches device; the caller has to ask again.
 */
#include "ui/hud/GuideHints.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "state/AllLanguages.h"

namespace game {

bool GuideHintsForPad() {
  const engine::Engine* engine = engine::Engine::TryGet();
  // Without an engine or an input system the answer is false, so hints can still be looked up and
  // come out in the touch wording.
  const auto* input = engine ? engine->GetSystem<engine::input::InputSystem>() : nullptr;
  return input && input->LastDevice() == engine::input::InputDevice::Pad;
}

const LangText* GuideHint(std::string_view key) {
  struct Entry {
    std::string_view key;
    const LangText* touch;
    const LangText* pad;  // null: the same words for both
  };
  static const Entry kTexts[] = {
      {"playSwipeLeft", &AllLanguages::playSwipeLeft, &AllLanguages::padSwipeLeft},
      {"playSwipeRight", &AllLanguages::playSwipeRight, &AllLanguages::padSwipeRight},
      {"playSwipeUp", &AllLanguages::playSwipeUp, &AllLanguages::padSwipeUp},
      {"playSwipeDown", &AllLanguages::playSwipeDown, &AllLanguages::padSwipeDown},
      {"playUseHoverboard", &AllLanguages::playUseHoverboard, &AllLanguages::padUseHoverboard},
      {"playUseHoverbike", &AllLanguages::playUseHoverbike, nullptr},
      {"playBeginMove", &AllLanguages::playBeginMove, nullptr}};
  for (const Entry& entry : kTexts)
    if (entry.key == key) return entry.pad && GuideHintsForPad() ? entry.pad : entry.touch;
  return nullptr;
}

}  // namespace game
