/*
 * Makes the basic pieces of the in-run widgets: a placed rect, a flat-coloured image and a text
 * label. Callers make a widget first, then add a panel or label to the object it returns. Images
 * and labels ignore presses, so whatever should be pressed has to turn its raycast target back on.
 */
#include "content/hud/HudBuild.h"

#include "platform/ui/RectTransform.h"
#include "state/Modules.h"
#include "ui/hud/HudPlacement.h"
#include "ui/language/LanguageAssets.h"

namespace game::hud {

engine::GameObject* Widget(engine::Engine& engine, const char* name, engine::GameObject* parent,
                           engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object = engine.CreateObject(name, parent);
  auto* rect = object->AddComponent<engine::ui::RectTransform>();
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  PlaceHudWidget(*object, {position.x, position.y, 0});
  return object;
}

engine::ui::Image* Panel(engine::GameObject& object, const engine::Color& color) {
  auto* image = object.AddComponent<engine::ui::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

engine::ui::Text* Label(engine::GameObject& object, float size, engine::text::TextAnchor alignment, const engine::Color& color) {
  auto* label = object.AddComponent<engine::ui::Text>();
  // The font is picked once, for the language set at build time.
  label->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  // Words longer than the rect run past its edges instead of being wrapped or cut.
  label->SetHorizontalOverflow(engine::text::HorizontalOverflow::Overflow);
  label->SetVerticalOverflow(engine::text::VerticalOverflow::Overflow);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace game::hud
