/*
 * Creates the rectangles and text labels that interface builders assemble into screens. Widget
 * makes a placed object and Label adds text to an existing one, so a caption takes both calls and
 * then SetText.
 */
#include "content/ui/Widgets.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/language/LanguageAssets.h"

namespace game {

engine::GameObject* Widget(engine::Engine& engine, const char* name, engine::GameObject* parent,
                           engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                           engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object = engine.CreateObject(name, parent);
  auto* rect = object->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  // Size is relative to the anchors: where they coincide it is the size itself, where they are
  // apart it is added to the parent's span, so -36 in a parent 380 wide gives 344.
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

engine::ui::Text* Label(engine::GameObject& object, int language, float size, engine::text::TextAnchor alignment,
                const engine::Color& color) {
  auto* label = object.AddComponent<engine::ui::Text>();
  label->SetFont(LanguageAssets::FontA(language));
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  label->SetHorizontalOverflow(engine::text::HorizontalOverflow::Overflow);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace game
