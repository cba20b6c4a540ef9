#pragma once
// Small builders shared by the in-run widget content.
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::hud {

// A widget whose pivot is `pivot` and whose local position is `position` (from the parent's pivot).
engine::GameObject* Widget(engine::Engine& engine, const char* name, engine::GameObject* parent,
                           engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
engine::ui::Image* Panel(engine::GameObject& object, const engine::Color& color);
engine::ui::Text* Label(engine::GameObject& object, float size, engine::text::TextAnchor alignment, const engine::Color& color);

// The templates, built once per engine under its template root.
engine::GameObject* BuildTimerPanelTemplate(engine::Engine& engine, bool rightColumn);
engine::GameObject* BuildBoostButtonTemplate(engine::Engine& engine);
engine::GameObject* BuildPointPopupTemplate(engine::Engine& engine);

}  // namespace game::hud
