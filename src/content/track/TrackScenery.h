#pragma once
// The static look of a segment: the ground with its lanes, the side walls, a tunnel's shell, and
// the side scenery beyond the walls (what the lowest effect level hides).
#include <memory>

#include "content/track/SegmentDesign.h"
#include "platform/render/Mesh.h"

namespace game::track {

// The running ground, lane markings or rails, and the visible side walls. Null for the bonus
// road, whose ground is its tiles.
std::shared_ptr<engine::render::Mesh> BuildGroundMesh(const TrackSceneDesign& scene, float length);
// A tunnel's roof, inner walls and portals; from z = -length/2 to +length/2.
std::shared_ptr<engine::render::Mesh> BuildTunnelMesh(const TrackSceneDesign& scene, float length);
// Buildings, cranes, containers or clouds on both sides, laid out from the segment's code so every
// segment looks different but the same segment always looks the same.
std::shared_ptr<engine::render::Mesh> BuildSceneryMesh(const TrackSceneDesign& scene, const SegmentDesign& design);

}  // namespace game::track
