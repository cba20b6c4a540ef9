#pragma once
// The scene-wide look: linear fog, the sky material, ambient and one directional light.
// One set for the process, as the scene has one; content sets it when it builds a scene.
#include <memory>

#include "platform/core/Math.h"

namespace engine::render {

class Material;

struct RenderSettings {
  bool fog = true;
  engine::Color fogColor{0.75f, 0.82f, 0.9f, 1};
  float fogStart = 70;  // distance in front of the camera where fog begins
  float fogEnd = 130;   // and where it is complete

  // Drawn by cameras that clear to the sky; none: they clear to their background colour.
  std::shared_ptr<Material> skyMaterial;

  engine::Color ambientColor{0.55f, 0.55f, 0.6f, 1};
  engine::Color lightColor{0.6f, 0.6f, 0.55f, 1};
  engine::Vector3 lightDirection{-0.3f, -1.0f, 0.45f};  // the way the light travels (world space)

  static RenderSettings& Current();
  // Back to the values above (tests, scene loads).
  static void Reset();
};

// The fog amount in [0, 1] at a distance, as the world shaders compute it (0: no fog).
float FogAmount(const RenderSettings& settings, float distance);

}  // namespace engine::render
