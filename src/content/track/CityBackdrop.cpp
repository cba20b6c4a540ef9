#include "content/track/CityBackdrop.h"

#include <cstdint>

#include "content/mesh/MeshBuilder.h"
#include "content/track/ContentRandom.h"
#include "content/track/Palette.h"

namespace game::track {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float kHalfWidth = 520;  // wide enough for a landscape window
constexpr float kBase = -25;       // below the horizon, out of sight behind the track

void Rect(mesh::MeshBuilder& b, float left, float right, float bottom, float top, float z, const Color& color) {
  b.AddQuad({left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}, {0, 0, -1}, color);
}

// One row of towers from left to right; z moves the row back (drawn first, so nearer rows cover it).
void Row(mesh::MeshBuilder& b, ContentRandom& random, float z, float lowest, float highest, const Color& color) {
  for (float x = -kHalfWidth; x < kHalfWidth;) {
    const float width = random.Range(9, 28);
    const float height = random.Range(lowest, highest);
    Rect(b, x, x + width, kBase, height, z, color);
    // Now and then a setback crown or a mast, so the line is not just boxes.
    const float detail = random.Range(0, 1);
    if (detail < 0.3f) {
      Rect(b, x + width * 0.25f, x + width * 0.75f, height, height + random.Range(3, 7), z, color);
    } else if (detail < 0.45f) {
      const float mid = x + width * 0.5f;
      Rect(b, mid - 0.5f, mid + 0.5f, height, height + random.Range(4, 9), z, color);
    }
    x += width + random.Range(-2, 4);
  }
}

}  // namespace

std::shared_ptr<engine::render::Mesh> BuildCityBackdropMesh() {
  mesh::MeshBuilder b;
  ContentRandom random(0x9E3779B9u);
  Row(b, random, 40, 10, 38, Hex(0xb4c3d6));  // the far row, nearly the haze
  Row(b, random, 0, 4, 22, Hex(0x9fb0c6));
  return b.Build();
}

}  // namespace game::track
