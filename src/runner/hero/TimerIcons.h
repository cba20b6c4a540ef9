#pragma once

namespace game {

// The power-up timer panels' icons, by Modules::listIconItem index.
inline constexpr int kIconHoverboard = 0, kIconSneaker = 1, kIconMagnet = 2, kIconJetpack = 3, kIconXPoint = 4,
                     kIconHoverbike = 5;

}  // namespace game
