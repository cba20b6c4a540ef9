#pragma once
// The coloured lamps on the track's side fences: each is its own small renderer whose material the
// light component swaps between red, green and yellow. They stand with the side scenery, so the
// lowest effect level hides them with it.
#include <memory>

#include "content/track/SegmentDesign.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::track {

inline constexpr const char* kSceneryLightName = "LightFence";

// The looks every lamp of a track build shares.
struct SceneryLightLooks {
  SceneryLightLooks();
  std::shared_ptr<engine::render::Mesh> lamp;
  std::shared_ptr<engine::render::Material> red, green, yellow;
};

// Adds the lamps of one segment template under its side scenery ("TwoSide").
void AddSceneryLights(engine::Engine& engine, const SceneryLightLooks& looks, const TrackSceneDesign& scene,
                      const SegmentDesign& design, engine::GameObject& segment);

}  // namespace game::track
