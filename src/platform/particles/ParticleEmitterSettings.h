#pragma once
// The tuning of one emitter, set by content when it builds the effect.
#include <string>
#include <vector>

#include "platform/particles/ColorGradient.h"

namespace engine {

struct FloatRange {
  float min = 1, max = 1;  // a uniform pick in [min, max]
};

struct ParticleBurst {
  float time = 0;  // seconds into a cycle, before its end
  int count = 10;
};

enum class EmitterShape : unsigned char {
  Cone,    // from a disc of `radius`, along the emitter's local up, spread by up to `angle` degrees
  Sphere,  // from inside a ball of `radius`, outwards in every direction
};

struct ParticleEmitterSettings {
  float duration = 1;  // seconds of one emission cycle
  bool looping = false;
  bool playOnEnable = false;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{2, 2};
  FloatRange startSize{0.2f, 0.2f};
  Color startColor;
  ColorGradient colorOverLife;  // multiplies startColor; empty leaves it
  float endSizeFactor = 1;      // size at the end of life relative to the start, linear
  float gravity = 0;            // units per second squared, pulling down in world space
  float emissionRate = 10;      // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 64;        // the fixed capacity of the emitter's pool
  EmitterShape shape = EmitterShape::Cone;
  float angle = 25;
  float radius = 0;
  bool worldSpace = false;      // particles stay where they were born when the emitter moves
  std::string texture;          // for the renderer; empty is a soft round dot
  bool additive = true;         // blended by adding light
};

}  // namespace engine
