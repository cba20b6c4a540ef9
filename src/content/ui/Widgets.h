#pragma once
// Small builders for interface trees: a rectangle with anchors, pivot, position and size, and a
// label in a language's title font. Every screen of the content builds its widgets with these.
#include "platform/core/Math.h"
#include "platform/text/TextLayout.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace game {

engine::GameObject* Widget(engine::Engine& engine, const char* name, engine::GameObject* parent,
                           engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                           engine::Vector2 position, engine::Vector2 size);

// A label that draws with font A of the language and lets presses through.
engine::ui::Text* Label(engine::GameObject& object, int language, float size, engine::text::TextAnchor alignment,
                const engine::Color& color);

}  // namespace game
