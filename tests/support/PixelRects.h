#pragma once
// Where widgets land on screen, for tests that check one area sits inside or beside another
// (canvas pixels, y up).
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace plimbury_test {

inline engine::ui::Rect PixelRect(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::ui::RectTransform>();
  return rect ? rect->PixelBounds() : engine::ui::Rect{};
}

inline bool RectInside(const engine::ui::Rect& outer, const engine::ui::Rect& inner, float slack = 0.5f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

inline std::string RectText(const engine::ui::Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

}  // namespace plimbury_test
