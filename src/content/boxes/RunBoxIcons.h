#pragma once
// The pictures of the run boxes the main page's icons lack: the continue offer's ring, the resume
// triangle and the home house. White where the shape is; the image colours it.
#include <memory>

namespace engine::ui {
struct Sprite;
}

namespace game {

enum class RunBoxIcon { Ring, Play, Home, Count };

// Built at first use and shared.
std::shared_ptr<const engine::ui::Sprite> RunBoxSprite(RunBoxIcon icon);

}  // namespace game
