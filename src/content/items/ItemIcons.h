#pragma once
// The icons of the power-ups and boosts, painted as small flat pictures.
#include <memory>

#include "state/Enums.h"

namespace engine::ui {
struct Sprite;
}

namespace game::items {

inline constexpr int kIconSize = 96;

// The picture of a kind: hoverboard, sneaker, magnet, jetpack, xpoint, hoverbike (the head start),
// headStart (the same), scoreBooster; null for other kinds.
std::shared_ptr<const engine::ui::Sprite> PaintItemIcon(TypeItems kind);

// Fills Modules::listIconItem in the order the timer panels use (0 hoverboard, 1 sneakers,
// 2 magnet, 3 jetpack, 4 multiplier, 5 head start) and the head-start and score-booster icons.
void PublishItemIcons();

}  // namespace game::items
