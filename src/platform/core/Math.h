#pragma once
// Small numeric helpers shared by the engine and the game.
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix3 = glm::mat3;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(const Color& from, const Color& to, float t);
};

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
inline int64_t RoundToInt64(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// A sum that stays inside the int range: counts of coins, keys and rewards stop at the top
// instead of wrapping round to negative.
inline int AddClamped(int total, long long amount) {
  const long long sum = static_cast<long long>(total) + amount;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

inline float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

// Moves towards the target by at most maxDelta and never overshoots.
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);

// Rotation from Euler angles in degrees, applied z, then x, then y (the convention of our content).
Quaternion EulerDegrees(const Vector3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 ToEulerDegrees(const Quaternion& rotation);

}  // namespace engine
