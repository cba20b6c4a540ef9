/*
 * Redraws the loading word on a repeating timer, each UpdateText call scheduling the next.
 */
#include "state/TextLoading.h"

#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace game {

void TextLoading::CallStart() {
  originText = AllLanguages::topLoading[Modules::indexLanguage];
  // Drops a tick still pending, so a repeated CallStart does not leave two chains of ticks.
  CancelInvoke("UpdateText");
  numDots = 0;
  Invoke("UpdateText", 0.25f);
}

void TextLoading::UpdateText() {
  numDots = numDots + 1 > kMaxDots ? 0 : numDots + 1;
  textLoading = originText;
  textLoading.append(static_cast<size_t>(numDots), '.');
  if (auto* label = Owner().GetComponent<engine::ui::Text>()) label->SetText(textLoading);
  Invoke("UpdateText", 1);
}

}  // namespace game
