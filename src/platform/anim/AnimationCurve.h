#pragma once
// A keyframed float over time: the building block of every clip.
#include <initializer_list>
#include <vector>

namespace engine {

// How the value moves from one key to the next.
enum class KeyInterpolation : unsigned char {
  Linear,
  Smooth,    // eases out of one key and into the next (zero slope at both)
  Constant,  // holds the key's value until the next key
};

struct Keyframe {
  float time = 0;
  float value = 0;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Keeps the keys sorted by time; a key at an existing time replaces it.
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // The first key's value before it, the last key's value after it.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
