#pragma once
// Colour over a particle's life: keys at 0..1 of the lifetime, blended linearly.
#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct ColorKey {
  float time = 0;  // 0..1 of the lifetime
  Color color;
};

class ColorGradient {
 public:
  ColorGradient() = default;
  ColorGradient(std::initializer_list<ColorKey> keys);
  bool Empty() const { return keys_.empty(); }
  // White when empty; the first or last key outside them.
  Color Evaluate(float t) const;

 private:
  std::vector<ColorKey> keys_;  // sorted by time
};

}  // namespace engine
