#pragma once
// The character page's rows: a masked, sideways-scrolling strip of thumbnail buttons with the
// camera that draws the thumbnails' models inside it, and the button every row is made from.
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::herorows {

inline constexpr float kItemWidth = 100, kItemHeight = 112, kItemSpacing = 8, kRowPadding = 6;
inline constexpr float kRowViewWidth = 464;  // the strip's width on the reference screen

// A thumbnail's place inside its row button (canvas units from its middle, towards the row camera,
// near enough that no fog reaches it) and its size.
inline constexpr float kThumbCameraDistance = 60;
inline constexpr engine::Vector3 kThumbHeroPoint{0, -48, -30};
inline constexpr engine::Vector3 kThumbHeroScale{52, 52, 52};
inline constexpr engine::Vector3 kThumbSkisPoint{0, -4, -30};
inline constexpr engine::Vector3 kThumbSkisScale{62, 62, 62};

// The strip at the bottom of a tab panel, with its camera; returns the strip's content.
engine::GameObject* ThumbRow(engine::Engine& engine, engine::GameObject* panel, const char* suffix);
// The row button template: a press sends `method` with the row's code to the page.
engine::GameObject* RowTemplate(engine::Engine& engine, const char* name, const char* method);
// For each of `count` items, the content's x that brings it to the middle of the strip (clamped
// to the ends).
std::vector<float> ScrollOffsets(int count);

}  // namespace game::herorows
