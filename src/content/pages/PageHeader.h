#pragma once
// The header bar of the menu pages: the best score counting up on the left, keys and coins on the
// right, each number beside its icon and shrinking to fit.
#include "platform/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

void BuildPageHeader(engine::Engine& engine, engine::GameObject* canvas, engine::Ref<engine::ui::Text>& highScore,
                     engine::Ref<engine::ui::Text>& keys, engine::Ref<engine::ui::Text>& coins);

}  // namespace game
