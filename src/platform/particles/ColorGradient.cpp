#include "platform/particles/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<ColorKey> keys) : keys_(keys) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
  if (keys_.empty()) return Color{};
  if (t <= keys_.front().time) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    if (t > keys_[i].time) continue;
    const ColorKey& a = keys_[i - 1];
    const ColorKey& b = keys_[i];
    float span = b.time - a.time;
    return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
  }
  return keys_.back().color;
}

}  // namespace engine
