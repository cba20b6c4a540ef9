#pragma once
// The pieces every box of the run is made of: a full-screen root with a dim layer that takes the
// presses around the panel, the rounded panel, wide captioned buttons, and the share-video button.
#include "content/mainpage/MainPageParts.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace game {
class PageMainGame;
}

namespace game::runboxes {

inline constexpr engine::Color kPanel{0.1f, 0.19f, 0.35f, 0.97f};
inline constexpr engine::Color kFrame{0.45f, 0.62f, 0.95f, 1};
inline constexpr engine::Color kPanelInset{0.05f, 0.1f, 0.22f, 0.85f};
inline constexpr engine::Color kDim{0, 0, 0, 0.55f};

// A box over the whole message canvas, active until FinishBox hides it.
engine::GameObject* BoxRoot(engine::Engine& engine, const char* name, engine::GameObject* parent);
// The layer under the panel that takes every press around it.
engine::GameObject* DimLayer(engine::Engine& engine, engine::GameObject* box, const char* name,
                             const engine::Color& color = kDim);
engine::GameObject* Panel(engine::Engine& engine, engine::GameObject* box, engine::Vector2 size);
// A rounded button with a caption over it; returns the caption.
engine::ui::Text* CaptionButton(engine::Engine& engine, const char* name, engine::GameObject* parent,
                        const mainpage::Place& place, const engine::Color& color, engine::Component* target,
                        const char* method, const char* text, float size = 26);
// The button that shares the recorded run (the page's upload), with its enabled and disabled look.
engine::GameObject* ShareVideoButton(engine::Engine& engine, engine::GameObject* parent, const mainpage::Place& place,
                                     PageMainGame& page, engine::Ref<engine::ui::Text>& caption);
// Gives the box its open and close animation and hides it.
void FinishBox(engine::GameObject& box);

}  // namespace game::runboxes
