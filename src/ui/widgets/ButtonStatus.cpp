/*
 * Switches a button between its two looks; Enable and Disable both go through Apply, so presses
 * and colours change together.
 */
#include "ui/widgets/ButtonStatus.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void ButtonStatus::Enable() { Apply(true); }

void ButtonStatus::Disable() { Apply(false); }

void ButtonStatus::Apply(bool enabled) {
  if (auto* button = Owner().GetComponent<engine::ui::Button>()) button->SetInteractable(enabled);
  if (engine::ui::Image* background = myBackground.Get())
    background->SetColor(enabled ? enableColorBackground : disableColorBackground);
  // Label and icon share one colour, so the text colours also tint the icon.
  const engine::Color& foreground = enabled ? enableColorText : disableColorText;
  if (engine::ui::Text* text = myText.Get()) text->SetColor(foreground);
  if (engine::ui::Image* icon = myIcon.Get()) icon->SetColor(foreground);
}

}  // namespace game
