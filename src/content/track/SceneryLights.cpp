#include "content/track/SceneryLights.h"

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/Palette.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "track/ChangeLightFence.h"

namespace game::track {
namespace {

using engine::Vector3;

std::shared_ptr<engine::render::Material> LampMaterial(const char* name, const engine::Color& color) {
  // Unlit: a lamp glows the same in the sun and in a tunnel's shade.
  auto material = std::make_shared<engine::render::Material>(name, engine::render::ShaderKind::Unlit);
  material->SetColor(color);
  return material;
}

// Where the lamps of a scene stand: across the track, on top of what, and how far apart.
struct LampRow {
  float x;        // distance of the lamp line from the track's centre
  float y;        // top of the fence or post the lamp sits on
  float first;    // first lamp from the segment's near end
  float spacing;  // between lamps on one side (the other side is staggered by half)
};

LampRow RowFor(SceneryStyle style) {
  switch (style) {
    case SceneryStyle::Downtown: return {kHalfTrackWidth + 0.5f, 2.78f, 4, 16};
    case SceneryStyle::Harbour: return {kHalfTrackWidth + 0.5f, 2.8f, 6, 18};
    case SceneryStyle::SkyRoad: return {8.2f, 1.5f, 2, 20};  // on the road's glowing posts
    case SceneryStyle::RailYard: break;
  }
  return {kHalfTrackWidth + 0.5f, 3.74f, 5, 16};
}

bool UnderTunnel(const SegmentDesign& design, float fromNearEnd) {
  for (const Piece& piece : design.pieces)
    if (piece.kind == PieceKind::Tunnel && fromNearEnd > piece.distance - 2 && fromNearEnd < piece.distance + piece.size + 2)
      return true;
  return false;
}

}  // namespace

SceneryLightLooks::SceneryLightLooks()
    : red(LampMaterial("LightRed", Hex(0xff3b30))),
      green(LampMaterial("LightGreen", Hex(0x34e36a))),
      yellow(LampMaterial("LightYellow", Hex(0xffd21f))) {
  mesh::MeshBuilder b;
  b.Place({0, 0.1f, 0});
  mesh::AddBox(b, {0.14f, 0.2f, 0.14f}, Hex(0x404040));  // the stem, tinted darkly by the light
  b.Place({0, 0.42f, 0});
  mesh::AddBox(b, {0.44f, 0.44f, 0.44f}, engine::Color{1, 1, 1, 1}, 0.08f);
  lamp = b.Build();
}

void AddSceneryLights(engine::Engine& engine, const SceneryLightLooks& looks, const TrackSceneDesign& scene,
                      const SegmentDesign& design, engine::GameObject& segment) {
  engine::GameObject* scenery = segment.Find("TwoSide");
  if (!scenery) return;
  const LampRow row = RowFor(scene.style);
  const float half = design.length * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    const float start = row.first + (side > 0 ? row.spacing * 0.5f : 0);
    for (float along = start; along < design.length - 1; along += row.spacing) {
      if (UnderTunnel(design, along)) continue;
      engine::GameObject* lamp = engine.CreateObject(kSceneryLightName, scenery);
      lamp->GetTransform().SetLocalPosition(Vector3(side * row.x, row.y, along - half));
      lamp->AddComponent<engine::render::MeshRenderer>(looks.lamp, looks.red);
      auto* light = lamp->AddComponent<ChangeLightFence>();
      light->lightRed = looks.red;
      light->lightGreen = looks.green;
      light->lightYellow = looks.yellow;
    }
  }
}

}  // namespace game::track
