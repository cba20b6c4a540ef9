#pragma once
// The look of a score board: a masked scroll list whose "Content" stacks copies of its "Item" row
// (index, avatar, name cut with an ellipsis, score), and the loading text with dots shown in its
// place. The results page's tabs and the online dialog's ranking tab use the same two.
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// A board template under the template root, filling its future parent below top px.
engine::GameObject* BuildBoardTemplate(engine::Engine& engine, const char* name, float top);
// A loading text with its dots, centred in tabPage below top px; label is set to its text.
engine::GameObject* BuildBoardLoadingText(engine::Engine& engine, engine::GameObject* tabPage, float top,
                                          engine::Ref<engine::ui::Text>& label);

}  // namespace game
