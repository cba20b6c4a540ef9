#pragma once
// Colours written as 0xRRGGBB, the way the art was picked.
#include <cstdint>

#include "platform/core/Math.h"

namespace game::track {

constexpr engine::Color Hex(uint32_t rgb, float alpha = 1) {
  return engine::Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace game::track
