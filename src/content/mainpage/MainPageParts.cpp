/*
 * Small builders that the main page's screens are put together from. A Place describes anchors,
 * pivot, offset and size; Rect turns it into a widget, and Picture, Plain and Caption add an image
 * or a label to such a rect. FaceButton puts a button on a Picture, and BottomButton in turn
 * builds on FaceButton and Caption for use in the row from BottomButtonRow. Objects hang under the
 * parent passed in, so containers are built before their contents.
 */
#include "content/mainpage/MainPageParts.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "state/LangText.h"

namespace game::mainpage {

// Since the pivot follows the anchor, the position is the gap from that corner or edge: anchor {0,
// 1} with position {32, -38} puts the top-left corner 32 in and 38 down.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  return Place{anchor, anchor, anchor, position, size};
}

Place Fill() { return Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

// With stretched anchors size is added to the parent's own, so negative values shrink the rect:
// {-12, 0} with a centred pivot leaves 6 free on the left and right.
Place Stretch(engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
  return Place{{0, 0}, {1, 1}, pivot, position, size};
}

// Zero width means the parent's full width. A negative y moves the strip down.
Place TopStrip(float y, float height) { return Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, height}}; }

engine::GameObject* Rect(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place) {
  return Widget(engine, name, parent, place.anchorMin, place.anchorMax, place.pivot, place.position, place.size);
}

engine::GameObject* Picture(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place,
                            MainPageIcon icon, const engine::Color& color, bool catchPresses) {
  engine::GameObject* object = Rect(engine, name, parent, place);
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetSprite(MainPageSprite(icon));
  image->SetColor(color);
  image->SetRaycastTarget(catchPresses);
  return object;
}

engine::GameObject* Plain(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place,
                          const engine::Color& color, bool catchPresses) {
  engine::GameObject* object = Rect(engine, name, parent, place);
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(catchPresses);
  return object;
}

engine::ui::Text* Caption(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place,
                  float size, engine::text::TextAnchor alignment, const engine::Color& color, const char* text, bool shadow) {
  engine::GameObject* object = Rect(engine, name, parent, place);
  engine::ui::Text* label = Label(*object, kLangEnglish, size, alignment, color);
  label->SetText(text);
  // Falls to the lower right, 1.5 units each way.
  if (shadow) object->AddComponent<engine::ui::Shadow>()->SetEffectDistance({1.5f, -1.5f});
  return label;
}

engine::GameObject* FaceButton(engine::Engine& engine, const char* name, engine::GameObject* parent,
                               const Place& place, const engine::Color& color, engine::Component* target,
                               const char* method) {
  // Presses are asked for explicitly because Picture's default lets them through.
  engine::GameObject* object = Picture(engine, name, parent, place, MainPageIcon::RoundedFace, color, true);
  auto* button = object->AddComponent<engine::ui::Button>();
  // The method is bound by its name as text, so renaming it on the target means changing the
  // string too. With either one null the button is built without a click call.
  if (target && method) button->onClick.AddMethod(target, method);
  return object;
}

engine::GameObject* BottomButtonRow(engine::Engine& engine, engine::GameObject* canvas, float bottom, float spacing) {
  // Spans the parent's width with its lower edge at bottom; the 64 matches the height of
  // BottomButton.
  engine::GameObject* row = Rect(engine, "BottomButtons", canvas, Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, bottom}, {0, 64}});
  auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = spacing;
  layout->childAlignment = engine::text::TextAnchor::MiddleCenter;
  layout->forceExpandHeight = false;
  return row;
}

engine::GameObject* BottomButton(engine::Engine& engine, engine::GameObject* row, const char* name, float width,
                                 const engine::Color& color, engine::Component* target, const char* method,
                                 engine::Ref<engine::ui::Text>& label, const char* english, float size,
                                 float minSize) {
  engine::GameObject* button = FaceButton(engine, name, row, At({0.5f, 0.5f}, {0, 0}, {width, 64}), color, target, method);
  // The row's layout group arranges the buttons, so the size is stated again here as the preferred
  // size for it to read.
  auto* layout = button->AddComponent<engine::ui::LayoutElement>();
  layout->SetPreferredWidth(width);
  layout->SetPreferredHeight(64);
  // Sets the caller's reference, through which the text can be changed later. A button 120 wide
  // leaves 108 for the label, which then shrinks towards minSize if the text is too long.
  label = Caption(engine, "Label", button, Stretch({0.5f, 0.5f}, {0, 0}, {-12, 0}), size,
                  engine::text::TextAnchor::MiddleCenter, kWhite, english);
  label->SetBestFit(true, minSize, size);
  return button;
}

}  // namespace game::mainpage
