#pragma once
// One live particle, as the renderer reads it: in the emitter's local space or in world space
// (see ParticleView::worldSpace).
#include "platform/core/Math.h"

namespace engine {

struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  float size = 1;
  Color color;
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
};

}  // namespace engine
