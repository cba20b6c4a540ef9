/*
 * Builds the two layers of a message box: a dimmed layer stretched over its parent, and a centred
 * panel with a border on top of it.
 */
#include "content/ui/BoxShell.h"

#include "content/mainpage/MainPageParts.h"
#include "content/ui/Widgets.h"
#include "platform/ui/Image.h"

namespace game {

engine::GameObject* DimmedBox(engine::Engine& engine, const char* name, engine::GameObject* parent) {
  engine::GameObject* box = Widget(engine, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  box->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.55f});
  return box;
}

engine::GameObject* FramedPanel(engine::Engine& engine, engine::GameObject* box, engine::Vector2 size,
                                const engine::Color& frame, const engine::Color& panel) {
  // The border is a larger rectangle behind the panel, so it must be created first. A 380 by 600
  // panel gets a 386 by 606 frame, which shows as a rim of 3 on each side.
  mainpage::Plain(engine, "Frame", box, mainpage::At({0.5f, 0.5f}, {0, 0}, size + engine::Vector2(6, 6)), frame);
  return mainpage::Plain(engine, "Panel", box, mainpage::At({0.5f, 0.5f}, {0, 0}, size), panel, true);
}

}  // namespace game
