#pragma once
// The sharing box of the last recording (see MessageShareVideo), and the recorder it serves.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

class PageMainGame;

inline constexpr const char* kShareVideoBoxName = "ShareVideoBox";

engine::GameObject* BuildShareVideoBox(engine::Engine& engine, engine::GameObject* parent);
// The recorder object, wired to the main page's record buttons and to the sharing box.
void BuildRecorder(engine::Engine& engine, PageMainGame& page, engine::GameObject* shareBox);

}  // namespace game
