#include "content/hero/SaleBadge.h"

#include <initializer_list>

#include "content/items/IconPainter.h"
#include "content/track/Palette.h"

namespace game::hero {
namespace {

using engine::Vector2;
using track::Hex;

// A stroked path through the points, in a letter cell whose top-left corner is `at`.
void Strokes(items::IconPainter& p, Vector2 at, std::initializer_list<Vector2> points, const engine::Color& color) {
  const Vector2* previous = nullptr;
  for (const Vector2& point : points) {
    if (previous) p.Stroke(at + *previous, at + point, 7, color);
    previous = &point;
  }
}

std::shared_ptr<const engine::render::Texture> PaintSaleBadge() {
  constexpr int kSize = 128;
  items::IconPainter p(kSize);
  // A red tag with a dark rim and block letters, readable at thumbnail size.
  p.RoundBox({64, 64}, {124, 62}, 14, Hex(0x1e272e), -8);
  p.RoundBox({64, 64}, {116, 54}, 11, Hex(0xe8413c), -8);
  const engine::Color white = Hex(0xffffff);
  // Cells of 20 x 26 px; the row leans with the tag.
  const Vector2 cells[] = {{12, 47}, {38, 44}, {64, 40}, {90, 36}};
  Strokes(p, cells[0], {{18, 2}, {3, 2}, {3, 13}, {17, 13}, {17, 24}, {2, 24}}, white);
  Strokes(p, cells[1], {{1, 24}, {10, 2}, {19, 24}}, white);
  Strokes(p, cells[1], {{5, 16}, {15, 16}}, white);
  Strokes(p, cells[2], {{3, 2}, {3, 24}, {18, 24}}, white);
  Strokes(p, cells[3], {{18, 2}, {3, 2}, {3, 24}, {18, 24}}, white);
  Strokes(p, cells[3], {{3, 13}, {15, 13}}, white);
  return p.Finish();
}

}  // namespace

std::shared_ptr<const engine::render::Texture> SaleBadge() {
  static const std::shared_ptr<const engine::render::Texture> badge = PaintSaleBadge();
  return badge;
}

}  // namespace game::hero
