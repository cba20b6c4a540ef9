#pragma once
// The main page's pictures, drawn once: rounded button faces and the small icons of the menu and
// the run display (coin, key, board, gear, arrow, pause, star, avatar placeholder).
#include <memory>

namespace engine::ui {
struct Sprite;
}

namespace game {

enum class MainPageIcon { RoundedFace, Coin, Key, Board, Gear, Arrow, Pause, Star, Avatar, Record, Count };

// White where the shape is (colour comes from the image), coloured for the coin, key and avatar.
// Built at first use and shared.
std::shared_ptr<const engine::ui::Sprite> MainPageSprite(MainPageIcon icon);

}  // namespace game
