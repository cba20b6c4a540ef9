#pragma once
// The props of the track in the low-poly look: coins, pick-up models, barriers, trains, ramps,
// tunnels, bonus-road tiles. Each is built once per track build and shared by every segment that
// shows it. Props are modelled around their own origin: on the ground (y = 0), centred across,
// and along the track from z = -length/2 to +length/2, the near end facing the hero at -z.
#include <map>
#include <memory>
#include <tuple>

#include "content/track/SegmentDesign.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace game::track {

class TrackProps {
 public:
  TrackProps();

  const std::shared_ptr<engine::render::Material>& SharedMaterial() const { return material_; }
  const std::shared_ptr<engine::render::Material>& GlowMaterial() const { return glow_; }

  std::shared_ptr<engine::render::Mesh> Coin();
  // The model of a pick-up, or null for the kinds whose model is made when they start (mission
  // items and challenge letters) or that have none (tunnel markers).
  std::shared_ptr<engine::render::Mesh> ItemModel(TypeItems item);
  std::shared_ptr<engine::render::Mesh> BonusBox();
  // Each scenery style has barriers of its own shape within the same volume (the rail yard's
  // barricade and board on posts, downtown's road works and overhead sign, the harbour's crates and
  // container on stilts), so that the scenes do not repeat one another's obstacles.
  std::shared_ptr<engine::render::Mesh> LowBarrier(const SceneLook& look, SceneryStyle style);
  std::shared_ptr<engine::render::Mesh> HighBarrier(const SceneLook& look, SceneryStyle style);
  // A train of cars filling `length`, its headlights at the near end.
  std::shared_ptr<engine::render::Mesh> Train(const SceneLook& look, SceneryStyle style, float length, bool moving);
  // The ramp's wedge: from the ground at z = -kRampLength/2 up to the roof height at +kRampLength/2.
  std::shared_ptr<engine::render::Mesh> Ramp(const SceneLook& look);
  std::shared_ptr<engine::render::Mesh> TrainLights();
  std::shared_ptr<engine::render::Mesh> RoadTile(const SceneLook& look, float length);

 private:
  std::shared_ptr<engine::render::Material> material_;
  std::shared_ptr<engine::render::Material> glow_;
  std::shared_ptr<engine::render::Mesh> coin_, bonusBox_, trainLights_;
  std::map<int, std::shared_ptr<engine::render::Mesh>> items_;
  // Keyed by the look (its address) and the size, so scenes never share a differently coloured mesh.
  std::map<std::tuple<const SceneLook*, int, int>, std::shared_ptr<engine::render::Mesh>> cache_;
};

}  // namespace game::track
