/*
 * Turns a scene's look and a length into the static meshes of a segment, put together from
 * coloured boxes, cylinders and spheres. The three builders at the end each fill a MeshBuilder of
 * their own, so none relies on another having run; the helpers above them add shapes to the
 * builder they are given. Across the track, side is -1 or +1; along it, z is laid out from -half
 * to +half. Scenery takes its sizes and places from one ContentRandom in turn, so adding, dropping
 * or moving a draw shifts what the later draws produce.
 */
#include "content/track/TrackScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/ContentRandom.h"
#include "content/track/Palette.h"

namespace game::track {

using engine::Color;
using engine::Vector3;
using mesh::AddBox;
using mesh::AddCylinder;
using mesh::AddSphere;
using mesh::MeshBuilder;

namespace {

// `at` is the centre of the box and `size` its full extents, so a box standing on the ground needs
// y at half its height, as the 1.2 high kerb has y = 0.6.
void Box(MeshBuilder& b, Vector3 at, Vector3 size, const Color& color, float bevel = 0) {
  b.Place(at);
  AddBox(b, size, color, bevel);
}

Color Shade(const Color& color, float factor) {
  return Color{std::min(1.0f, color.r * factor), std::min(1.0f, color.g * factor), std::min(1.0f, color.b * factor),
               color.a};
}

void Rails(MeshBuilder& b, const SceneLook& look, float length, bool sleepers) {
  const float half = length * 0.5f;
  for (int lane = -1; lane <= 1; ++lane) {
    float x = LaneX(lane);
    if (sleepers) {
      // The layers are sunk into one another so that no gap shows between them: the bed reaches
      // from 0 to 0.04, the sleepers from 0.02 to 0.12 and the rails from 0.05 to 0.23.
      Box(b, {x, 0.02f, 0}, {3.2f, 0.04f, length}, Shade(look.ground, 0.8f));
      // Starting half a step in keeps the spacing even across a join: at length 30 the sleepers
      // run from -14.25 to 14.25, leaving 0.75 at each end. This holds for lengths that are
      // multiples of 1.5.
      for (float z = -half + 0.75f; z < half; z += 1.5f) Box(b, {x, 0.07f, z}, {2.6f, 0.1f, 0.35f}, look.groundStripe);
    }
    Box(b, {x - 0.72f, 0.14f, 0}, {0.12f, 0.18f, length}, look.rail);
    Box(b, {x + 0.72f, 0.14f, 0}, {0.12f, 0.18f, length}, look.rail);
  }
}

void SideWalls(MeshBuilder& b, const TrackSceneDesign& scene, float length) {
  const SceneLook& look = scene.look;
  const float half = length * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    // The 1.0 wide walls are centred half a unit out, so their inner faces stand at
    // kHalfTrackWidth and their outer faces end with the ground slab.
    float x = side * (kHalfTrackWidth + 0.5f);
    switch (scene.style) {
      case SceneryStyle::Downtown:
        // A kerb and a railing between the avenue and the pavement.
        Box(b, {x, 0.6f, 0}, {1.0f, 1.2f, length}, look.wall);
        Box(b, {x, 2.7f, 0}, {0.15f, 0.15f, length}, look.wallTop);
        for (float z = -half + 1; z < half; z += 2) Box(b, {x, 1.95f, z}, {0.12f, 1.5f, 0.12f}, look.wallTop);
        break;
      case SceneryStyle::Harbour:
        // Safety barriers with a painted top.
        Box(b, {x, 1.3f, 0}, {1.0f, 2.6f, length}, look.wall, 0.15f);
        Box(b, {x, 2.7f, 0}, {0.7f, 0.2f, length}, look.wallTop);
        break;
      // RailYard comes here, as would a style without a case of its own. SkyRoad does not, because
      // BuildGroundMesh returns before it calls SideWalls.
      default:
        // A concrete wall with a coping and a fence above it.
        Box(b, {x, 1.2f, 0}, {1.0f, 2.4f, length}, look.wall);
        Box(b, {x, 2.5f, 0}, {1.2f, 0.2f, length}, look.wallTop);
        for (float z = -half + 1.25f; z < half; z += 2.5f)
          Box(b, {x, 3.2f, z}, {0.1f, 1.2f, 0.1f}, look.sceneryAccent);
        Box(b, {x, 3.7f, 0}, {0.08f, 0.08f, length}, look.sceneryAccent);
        break;
    }
  }
}

void RailYardScenery(MeshBuilder& b, const TrackSceneDesign& scene, float length, ContentRandom& scatter) {
  const SceneLook& look = scene.look;
  const float half = length * 0.5f;
  // Only the first colour is drawn; after that the index steps on by one for each lot and wagon,
  // over both sides, and the modulo wraps it. Starting at 2 with four colours gives 2, 3, 0, 1.
  // The list must not be empty.
  size_t colour = static_cast<size_t>(scatter.Range(0, 4));
  for (float side : {-1.0f, 1.0f}) {
    // Warehouses with dark roofs and doors facing the tracks.
    for (float z = -half; z < half;) {
      // The last lot is cut to what is left, so the row ends at +half: with 4 left, a draw of 12
      // becomes a run of 4.
      float depth = scatter.Range(8, 13), run = std::min(scatter.Range(9, 16), half - z);
      float height = scatter.Range(5, 10);
      float x = side * (13 + depth * 0.5f + scatter.Range(0, 3));
      Color wall = look.buildings[colour++ % look.buildings.size()];
      // Short remainders stay empty, since the sizes below subtract from run and a run of 1 would
      // give a door of -1. The draws and the colour step come before this test, so they happen for
      // an empty lot too.
      if (run > 3) {
        Box(b, {x, height * 0.5f, z + run * 0.5f}, {depth, height, run - 1.0f}, wall, 0.1f);
        Box(b, {x, height + 0.3f, z + run * 0.5f}, {depth + 0.6f, 0.6f, run - 0.6f}, look.sceneryAccent);
        Box(b, {x - side * depth * 0.5f, 2, z + run * 0.5f}, {0.1f, 4, std::min(4.0f, run - 2)}, Shade(wall, 0.6f));
      }
      z += run;
    }
    // A siding with a spare wagon.
    Box(b, {side * 11.2f, 0.08f, 0}, {0.12f, 0.16f, length}, look.rail);
    Box(b, {side * 12.6f, 0.08f, 0}, {0.12f, 0.16f, length}, look.rail);
    // The wagon is 8 long, so the margin of 6 leaves at least 2 free at each end. The bounds stay
    // in order only for a length of 12 or more.
    float wagonZ = scatter.Range(-half + 6, half - 6);
    Box(b, {side * 11.9f, 2.0f, wagonZ}, {2.6f, 3.0f, 8.0f}, look.buildings[colour++ % look.buildings.size()], 0.1f);
    // Signal masts.
    for (float z = -half + scatter.Range(2, 10); z < half; z += 25) {
      Box(b, {side * 9.6f, 3.5f, z}, {0.25f, 7.0f, 0.25f}, look.sceneryAccent);
      Box(b, {side * 9.6f, 7.2f, z}, {0.6f, 1.2f, 0.4f}, look.sceneryAccent);
      // The lamps sit on the -z face of the signal head, the side the hero comes from.
      Box(b, {side * 9.6f, 7.5f, z - 0.22f}, {0.25f, 0.25f, 0.05f}, Hex(0xe74c3c));
      Box(b, {side * 9.6f, 7.0f, z - 0.22f}, {0.25f, 0.25f, 0.05f}, Hex(0x2ecc71));
    }
  }
}

void DowntownScenery(MeshBuilder& b, const TrackSceneDesign& scene, float length, ContentRandom& scatter) {
  const SceneLook& look = scene.look;
  const float half = length * 0.5f;
  size_t colour = static_cast<size_t>(scatter.Range(0, 5));
  for (float side : {-1.0f, 1.0f}) {
    Box(b, {side * 19, 0.1f, 0}, {22, 0.2f, length}, Shade(look.wall, 0.95f));  // pavement
    for (float z = -half; z < half;) {
      float run = std::min(scatter.Range(8, 14), half - z);
      float height = scatter.Range(10, 28), depth = scatter.Range(8, 12);
      // Half the depth is added so that each front stands at 12.5 from the centre line, however
      // deep the building is.
      float x = side * (12.5f + depth * 0.5f);
      Color facade = look.buildings[colour++ % look.buildings.size()];
      if (run > 3) {
        float zc = z + run * 0.5f, width = run - 0.4f;
        Box(b, {x, height * 0.5f, zc}, {depth, height, width}, facade);
        Box(b, {x, height + 0.25f, zc}, {depth + 0.4f, 0.5f, width + 0.4f}, Shade(facade, 0.7f));
        // A grid of windows on the side that faces the avenue.
        float face = x - side * (depth * 0.5f + 0.03f);
        // Rows and columns follow from the building's size. A height of 10 gives rows at y = 3 and
        // 6; a width of 9.6 gives wz = -3.6, -1.4, 0.8 and 3.0, so eight windows.
        for (float y = 3; y < height - 1.5f; y += 3)
          for (float wz = -width * 0.5f + 1.2f; wz < width * 0.5f - 0.8f; wz += 2.2f)
            Box(b, {face, y, zc + wz + 0.4f}, {0.06f, 1.6f, 1.2f}, look.window);
        Box(b, {face, 1.4f, zc}, {0.08f, 2.6f, std::min(3.0f, width - 1)}, Shade(facade, 0.5f));  // shop door
      }
      z += run;
    }
    // Street lamps and trees along the pavement.
    for (float z = -half + scatter.Range(1, 6); z < half; z += 12) {
      Box(b, {side * 9.8f, 3.0f, z}, {0.2f, 6.0f, 0.2f}, look.wallTop);
      Box(b, {side * 9.3f, 6.0f, z}, {1.2f, 0.15f, 0.3f}, look.wallTop);
      Box(b, {side * 8.9f, 5.85f, z}, {0.5f, 0.15f, 0.4f}, Hex(0xfff3b0));
      float treeZ = z + 6;
      // Trees stand midway between lamps 12 apart; one that would come too near the far end or
      // past it is left out.
      if (treeZ < half - 1) {
        b.Place({side * 10.6f, 1.2f, treeZ});
        AddCylinder(b, 0.2f, 0.2f, 2.4f, 6, Hex(0x7b5e3b));
        b.Place({side * 10.6f, 3.6f, treeZ});
        AddCylinder(b, 1.3f, 0.0f, 3.2f, 7, look.sceneryAccent);
      }
    }
  }
}

void HarbourScenery(MeshBuilder& b, const TrackSceneDesign& scene, float length, ContentRandom& scatter) {
  const SceneLook& look = scene.look;
  const float half = length * 0.5f;
  // Left: the container terminal.
  Box(b, {-20, -0.05f, 0}, {22, 0.1f, length}, Shade(look.ground, 0.9f));
  for (float z = -half + 1; z < half - 3;) {
    float stackX = -scatter.Range(12, 22);
    int levels = 1 + static_cast<int>(scatter.Range(0, 3));
    // Levels are 2.6 apart and boxes 2.55 high, which leaves a thin seam between containers. Each
    // level draws its own colour, so a taller stack uses up more draws.
    for (int level = 0; level < levels; ++level)
      Box(b, {stackX, 1.3f + 2.6f * static_cast<float>(level), z + 3},
          {2.5f, 2.55f, 6.0f}, look.buildings[static_cast<size_t>(scatter.Range(0, 5)) % look.buildings.size()], 0.05f);
    // A container is 6 long, so a step of at least 6.5 keeps neighbouring stacks from touching.
    z += scatter.Range(6.5f, 9);
  }
  // Right: the quay edge, bollards and the water.
  Box(b, {11, -0.05f, 0}, {5, 0.1f, length}, Shade(look.ground, 0.9f));
  Box(b, {13.6f, -0.6f, 0}, {0.4f, 1.2f, length}, Shade(look.ground, 0.6f));
  Box(b, {38, -1.2f, 0}, {48, 0.1f, length}, Hex(0x2e7bbf));
  for (float z = -half + 3; z < half; z += 8) {
    b.Place({12.4f, 0.35f, z});
    AddCylinder(b, 0.3f, 0.35f, 0.7f, 7, look.sceneryAccent);
  }
  // A quay crane straddling the water's edge.
  float craneZ = scatter.Range(-half + 8, half - 8);
  const Color crane = look.wallTop;
  for (float leg : {-3.0f, 3.0f}) {
    // One pair of legs stands on the quay, which ends at x = 13.5, and the other out over the
    // water.
    Box(b, {11.5f, 9, craneZ + leg}, {0.6f, 18, 0.6f}, crane);
    Box(b, {20.5f, 9, craneZ + leg}, {0.6f, 18, 0.6f}, crane);
  }
  Box(b, {16, 17.5f, craneZ}, {10, 1, 7}, crane);
  Box(b, {22, 19.0f, craneZ}, {26, 0.8f, 1.2f}, crane);
  Box(b, {14, 20.5f, craneZ}, {4, 2.5f, 3}, look.sceneryAccent);
  // A ship far out on the water.
  float shipZ = scatter.Range(-half + 10, half - 10);
  Box(b, {48, 1.0f, shipZ}, {10, 3, 24}, Hex(0x2c3e50), 0.3f);
  Box(b, {48, 4.0f, shipZ + 8}, {7, 3, 5}, Hex(0xecf0f1));
}

void SkyRoadScenery(MeshBuilder& b, const TrackSceneDesign& scene, float length, ContentRandom& scatter) {
  const SceneLook& look = scene.look;
  const float half = length * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    // Clouds drifting below and beside the road.
    for (int cloud = 0; cloud < 3; ++cloud) {
      float x = side * scatter.Range(12, 30), y = scatter.Range(-12, -3), z = scatter.Range(-half, half);
      for (int puff = 0; puff < 4; ++puff) {
        // The three draws sit in a braced list, which C++ evaluates from left to right. As plain
        // function arguments their order would be up to the compiler, and the clouds could differ
        // between builds.
        b.Place({x + scatter.Range(-3, 3), y + scatter.Range(-1, 1), z + scatter.Range(-4, 4)}, {0, 0, 0},
                {1, 0.6f, 1});
        const Color& white = look.buildings[static_cast<size_t>(puff) % look.buildings.size()];
        AddSphere(b, scatter.Range(2.0f, 3.5f), 7, 4, white);
      }
    }
    // Glowing posts along the road's edges.
    for (float z = -half + 2; z < half; z += 10) {
      Box(b, {side * 8.2f, 0.6f, z}, {0.3f, 1.2f, 0.3f}, look.wall);
      Box(b, {side * 8.2f, 1.35f, z}, {0.5f, 0.3f, 0.5f}, look.sceneryAccent);
    }
  }
}

}  // namespace

std::shared_ptr<engine::render::Mesh> BuildGroundMesh(const TrackSceneDesign& scene, float length) {
  if (scene.style == SceneryStyle::SkyRoad) return nullptr;
  const SceneLook& look = scene.look;
  MeshBuilder b;
  // The slab's top lies at y = 0, the level on which the props stand.
  Box(b, {0, -0.5f, 0}, {kHalfTrackWidth * 2 + 2, 1.0f, length}, look.ground);
  switch (scene.style) {
    case SceneryStyle::Downtown: {
      const float half = length * 0.5f;
      for (float x : {-kLaneWidth * 0.5f, kLaneWidth * 0.5f})
        for (float z = -half + 1; z < half; z += 4) Box(b, {x, 0.01f, z + 1}, {0.2f, 0.02f, 2}, look.groundStripe);
      Rails(b, look, length, false);
      break;
    }
    case SceneryStyle::Harbour:
      for (float x : {-kHalfTrackWidth + 0.3f, kHalfTrackWidth - 0.3f})
        Box(b, {x, 0.01f, 0}, {0.25f, 0.02f, length}, look.groundStripe);
      Rails(b, look, length, true);
      break;
    default: Rails(b, look, length, true); break;
  }
  SideWalls(b, scene, length);
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> BuildTunnelMesh(const TrackSceneDesign& scene, float length) {
  const SceneLook& look = scene.look;
  MeshBuilder b;
  const float half = length * 0.5f, roof = kTunnelClearance;
  const float outer = kHalfTrackWidth + 1.5f;
  // The roof's underside lies exactly at kTunnelClearance, though the lamps hang slightly below
  // it.
  Box(b, {0, roof + 0.5f, 0}, {outer * 2, 1.0f, length}, look.tunnel);
  for (float side : {-1.0f, 1.0f})
    Box(b, {side * (outer - 0.5f), roof * 0.5f, 0}, {1.0f, roof, length}, Shade(look.tunnel, 0.8f));
  // Portals at both ends, and lamps along the roof.
  for (float end : {-half, half}) {
    // Portals are centred on the ends, so they stick out 0.6 beyond the tunnel's length.
    Box(b, {0, roof + 1.5f, end}, {outer * 2 + 2, 3.0f, 1.2f}, Shade(look.tunnel, 1.2f), 0.1f);
    for (float side : {-1.0f, 1.0f})
      Box(b, {side * (outer + 0.3f), roof * 0.5f, end}, {1.6f, roof, 1.2f}, Shade(look.tunnel, 1.2f));
  }
  for (float z = -half + 4; z < half - 2; z += 8) Box(b, {0, roof - 0.1f, z}, {6, 0.15f, 0.5f}, Hex(0xfff3b0));
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> BuildSceneryMesh(const TrackSceneDesign& scene, const SegmentDesign& design) {
  MeshBuilder b;
  // Seeding from the code alone is what makes a segment look the same each time it is built.
  ContentRandom scatter = ContentRandom::FromName(design.code);
  switch (scene.style) {
    case SceneryStyle::RailYard: RailYardScenery(b, scene, design.length, scatter); break;
    case SceneryStyle::Downtown: DowntownScenery(b, scene, design.length, scatter); break;
    case SceneryStyle::Harbour: HarbourScenery(b, scene, design.length, scatter); break;
    case SceneryStyle::SkyRoad: SkyRoadScenery(b, scene, design.length, scatter); break;
  }
  // A style that adds no shapes yields null, so callers must be ready for a segment without
  // scenery.
  return b.Empty() ? nullptr : b.Build();
}

}  // namespace game::track
