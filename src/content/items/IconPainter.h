#pragma once
// Paints small flat pictures into a texture: discs, rings, rounded boxes, polygons and thick
// strokes, each edge smoothed by 4 x 4 samples per pixel. Coordinates are in pixels from the
// picture's top-left corner, as image rows are stored.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace game::items {

class IconPainter {
 public:
  explicit IconPainter(int size);

  void Disc(engine::Vector2 center, float radius, const engine::Color& color);
  void Ring(engine::Vector2 center, float outer, float inner, const engine::Color& color);
  // A box turned by angleDegrees about its centre, its corners rounded by `round`.
  void RoundBox(engine::Vector2 center, engine::Vector2 size, float round, const engine::Color& color,
                float angleDegrees = 0);
  // Any outline that does not cross itself (even-odd fill).
  void Polygon(const std::vector<engine::Vector2>& points, const engine::Color& color);
  // A line of the given width with round ends.
  void Stroke(engine::Vector2 from, engine::Vector2 to, float width, const engine::Color& color);

  std::shared_ptr<engine::render::Texture> Finish() { return texture_; }

 private:
  template <class Inside>
  void Fill(engine::Vector2 low, engine::Vector2 high, const engine::Color& color, Inside inside);

  int size_;
  bool paints_ = true;
  std::shared_ptr<engine::render::Texture> texture_;
};

}  // namespace game::items
