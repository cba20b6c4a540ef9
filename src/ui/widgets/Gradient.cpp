/*
 * Recolours a mesh by vertex position in two passes, first finding the extent along the chosen
 * axis, then blending; the setters mark the graphic dirty so that a new colour shows.
 */
#include "ui/widgets/Gradient.h"

#include <algorithm>
#include <limits>

namespace game {

void Gradient::SetStartColor(const engine::Color& color) {
  StartColor = color;
  SetGraphicDirty();
}

void Gradient::SetEndColor(const engine::Color& color) {
  EndColor = color;
  SetGraphicDirty();
}

void Gradient::ModifyMesh(engine::ui::UiMesh& mesh) {
  if (mesh.vertices.empty()) return;
  const bool vertical = GradientType == Type::Vertical;
  float low = std::numeric_limits<float>::max();
  // Uses lowest() because min() is the smallest positive float and would beat negative
  // coordinates.
  float high = std::numeric_limits<float>::lowest();
  for (const engine::render::UiVertex& v : mesh.vertices) {
    const float c = vertical ? v.position.y : v.position.x;
    low = std::min(low, c);
    high = std::max(high, c);
  }
  const float span = high - low;
  for (engine::render::UiVertex& v : mesh.vertices) {
    const float c = vertical ? v.position.y : v.position.x;
    // A label flat along the gradient's axis has no span to spread over: it takes the start colour.
    const float t = span > 0 ? (c - low) / span - Offset : 1.0f;
    // For vertices from 10 to 30 and an Offset of 0.25, one at 20 gets 0.5 - 0.25 = 0.25, a
    // quarter of the way from EndColor to StartColor.
    v.color = engine::Color::Lerp(EndColor, StartColor, engine::Clamp01(t));
  }
}

}  // namespace game
