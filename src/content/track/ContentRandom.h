#pragma once
// A small deterministic generator for built content: the same seed lays the same scenery, clouds
// and skyline on every machine and every launch, whatever the game's own random numbers do.
#include <cstdint>
#include <string_view>

namespace game::track {

class ContentRandom {
 public:
  explicit ContentRandom(uint32_t seed) : state_(seed ? seed : 1) {}
  // Seeded from a name (a segment's code), so the same segment always looks the same.
  static ContentRandom FromName(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return ContentRandom(hash);
  }

  // A value in [0, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ % 10000u) / 10000.0f;
  }
  float Range(float low, float high) { return low + (high - low) * Next(); }

 private:
  uint32_t state_;
};

}  // namespace game::track
