#pragma once
// The pieces the main page is laid out from: coloured faces, icons, labels and buttons that call
// a method of the page by name.
#include "content/mainpage/MainPageIcons.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/text/TextLayout.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace game::mainpage {

struct Place {
  engine::Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  engine::Vector2 position{0, 0}, size{100, 100};
};
// Anchored at one point of the parent (both anchors the same) with the pivot there too.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Stretched over the whole parent.
Place Fill();
// Stretched over the whole parent, then offset and grown by position and size.
Place Stretch(engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
// A strip across the top of the parent, y from the top edge.
Place TopStrip(float y, float height);

engine::GameObject* Rect(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place);
// A rect showing a picture (or a plain colour with none); it catches presses only when asked.
engine::GameObject* Picture(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place,
                            MainPageIcon icon, const engine::Color& color, bool catchPresses = false);
engine::GameObject* Plain(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place,
                          const engine::Color& color, bool catchPresses = false);
// A label over the whole parent; English until the page relabels it.
engine::ui::Text* Caption(engine::Engine& engine, const char* name, engine::GameObject* parent, const Place& place,
                  float size, engine::text::TextAnchor alignment, const engine::Color& color, const char* text,
                  bool shadow = true);
// A rounded button whose click calls target.method.
engine::GameObject* FaceButton(engine::Engine& engine, const char* name, engine::GameObject* parent,
                               const Place& place, const engine::Color& color, engine::Component* target,
                               const char* method);

// The row of buttons along the bottom of a full-screen page, centring whichever of them show.
engine::GameObject* BottomButtonRow(engine::Engine& engine, engine::GameObject* canvas, float bottom, float spacing);
// One button of that row, 64 high, with its label fitted between minSize and size.
engine::GameObject* BottomButton(engine::Engine& engine, engine::GameObject* row, const char* name, float width,
                                 const engine::Color& color, engine::Component* target, const char* method,
                                 engine::Ref<engine::ui::Text>& label, const char* english, float size,
                                 float minSize);

}  // namespace game::mainpage
