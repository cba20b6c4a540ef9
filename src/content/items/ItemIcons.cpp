/*
 * Paints the item icons in code and turns them into sprites. PaintItemIcon makes a fresh painter,
 * lets one shape function draw on it in coordinates meant for a 96 by 96 canvas, and wraps the
 * finished texture. PublishItemIcons runs this for the panel icons and stores them in Modules.
 * Later draw calls cover earlier ones, so the order inside a shape function decides what stays
 * visible; y grows downwards.
 */
#include "content/items/ItemIcons.h"

#include <cmath>
#include <vector>

#include "content/items/IconPainter.h"
#include "content/track/Palette.h"
#include "platform/ui/Sprite.h"
#include "state/Modules.h"

namespace game::items {
namespace {

using engine::Color;
using engine::Vector2;
using track::Hex;

const Color kOutline = Hex(0x1e272e);
const Color kWhite = Hex(0xffffff);

// Every shape is drawn twice: a dark, slightly larger copy first, so the icon reads on any panel.
void Board(IconPainter& p) {
  // Outline and body share one centre and the same last argument, which must stay equal for an
  // even border: the outline is 6 larger in both sizes, so 3 shows on each side.
  p.RoundBox({48, 48}, {36, 84}, 17, kOutline, 35);
  p.RoundBox({48, 48}, {30, 78}, 14, Hex(0x8e44ad), 35);
  p.RoundBox({48, 48}, {8, 58}, 4, Hex(0xf1c40f), 35);
}

void Sneaker(IconPainter& p) {
  const std::vector<Vector2> shoe = {{12, 66}, {14, 40}, {34, 36}, {44, 48}, {62, 52}, {84, 60}, {86, 72}, {12, 72}};
  std::vector<Vector2> outline;
  // Scales each corner by 1.12 about (48, 56), roughly the middle of the shoe. Far corners move
  // more than near ones: (12, 72) goes to (7.68, 73.92), while (44, 48) shifts by less than 1.
  for (const Vector2& v : shoe) outline.push_back((v - Vector2(48, 56)) * 1.12f + Vector2(48, 56));
  p.Polygon(outline, kOutline);
  p.Polygon(shoe, Hex(0xe8413c));
  p.RoundBox({49, 74}, {76, 10}, 4, kWhite);
  p.Stroke({30, 44}, {38, 54}, 4, kWhite);
  p.Stroke({38, 42}, {46, 52}, 4, kWhite);
  // Wings on the heel.
  p.Polygon({{14, 40}, {4, 22}, {16, 26}, {12, 14}, {26, 28}, {24, 38}}, Hex(0xffd23f));
}

// A horseshoe opening downwards: a thick arc over two legs with steel tips.
void MagnetShape(IconPainter& p, float width, const Color& color, bool tips) {
  constexpr int kSteps = 12;
  // This is the arc's point at 180 degrees. The loop adds 15 degrees a step, passes the top (48,
  // 20) at i = 6 and ends at (72, 44), where the right leg starts.
  Vector2 previous{24, 44};
  for (int i = 1; i <= kSteps; ++i) {
    float angle = glm::radians(180.0f + 180.0f * static_cast<float>(i) / kSteps);
    Vector2 point{48 + 24 * std::cos(angle), 44 + 24 * std::sin(angle)};
    p.Stroke(previous, point, width, color);
    previous = point;
  }
  p.Stroke({24, 44}, {24, 72}, width, color);
  p.Stroke({72, 44}, {72, 72}, width, color);
  if (tips) {
    p.RoundBox({24, 78}, {18, 12}, 2, Hex(0xd9dee4));
    p.RoundBox({72, 78}, {18, 12}, 2, Hex(0xd9dee4));
  }
}

void Magnet(IconPainter& p) {
  // All dark parts go first, or they would cover the red. Stroke 24 against 18 and boxes 24 by 18
  // against 18 by 12 both leave a border of 3.
  p.RoundBox({24, 78}, {24, 18}, 3, kOutline);
  p.RoundBox({72, 78}, {24, 18}, 3, kOutline);
  MagnetShape(p, 24, kOutline, false);
  MagnetShape(p, 18, Hex(0xd63031), true);
}

void Jetpack(IconPainter& p) {
  const Color tank = Hex(0xe67e22), flame = Hex(0xffb142), steel = Hex(0xd9dee4);
  for (float x : {32.0f, 64.0f}) {
    p.RoundBox({x, 40}, {28, 60}, 13, kOutline);
    p.RoundBox({x, 40}, {22, 54}, 11, tank);
    p.RoundBox({x, 26}, {22, 6}, 2, steel);
    p.Polygon({{x - 10, 70}, {x + 10, 70}, {x, 92}}, flame);
    p.Polygon({{x - 5, 70}, {x + 5, 70}, {x, 82}}, Hex(0xfff3b0));
  }
  // Drawn last to bridge the gap between the tanks: their outlines end at x = 46 and start again
  // at 50, and this box covers 42 to 54.
  p.RoundBox({48, 44}, {12, 30}, 3, Hex(0x2d3436));
}

void Multiplier(IconPainter& p) {
  p.Disc({48, 48}, 44, kOutline);
  p.Disc({48, 48}, 40, Hex(0x6c5ce7));
  // "x2"
  p.Stroke({22, 38}, {42, 62}, 8, kWhite);
  p.Stroke({42, 38}, {22, 62}, 8, kWhite);
  p.Stroke({52, 36}, {70, 36}, 7, kWhite);
  p.Stroke({70, 36}, {72, 46}, 7, kWhite);
  p.Stroke({72, 46}, {52, 62}, 7, kWhite);
  p.Stroke({52, 62}, {74, 62}, 7, kWhite);
}

void Hoverbike(IconPainter& p) {
  const Color shell = Hex(0x1f3a5f), glow = Hex(0x22d3ee);
  p.RoundBox({48, 56}, {84, 30}, 12, kOutline);
  p.RoundBox({48, 56}, {78, 24}, 10, shell);
  p.RoundBox({48, 70}, {66, 6}, 3, glow);
  p.RoundBox({36, 44}, {30, 8}, 3, Hex(0x1a1a1a));
  p.Stroke({70, 46}, {74, 24}, 6, shell);
  p.Stroke({64, 22}, {84, 22}, 5, glow);
}

void Booster(IconPainter& p) {
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
    // Even corners are tips, odd ones notches. With y downwards, -90 degrees puts the first tip at
    // the top, (48, 6).
    float radius = i % 2 == 0 ? 44.0f : 20.0f;
    star.emplace_back(48 + radius * std::cos(angle), 50 + radius * std::sin(angle));
  }
  p.Polygon(star, Hex(0xf7c948));
  p.Stroke({38, 50}, {58, 50}, 7, kWhite);
  p.Stroke({48, 40}, {48, 60}, 7, kWhite);
}

}  // namespace

std::shared_ptr<const engine::ui::Sprite> PaintItemIcon(TypeItems kind) {
  IconPainter painter(kIconSize);
  switch (kind) {
    case TypeItems::hoverboard: Board(painter); break;
    case TypeItems::sneaker: Sneaker(painter); break;
    case TypeItems::magnet: Magnet(painter); break;
    case TypeItems::jetpack: Jetpack(painter); break;
    case TypeItems::xpoint: Multiplier(painter); break;
    case TypeItems::hoverbike:
    case TypeItems::headStart: Hoverbike(painter); break;
    case TypeItems::scoreBooster: Booster(painter); break;
    // The painter is dropped unfinished here, so callers must be ready for null.
    default: return nullptr;
  }
  return engine::ui::Sprite::WholeTexture(painter.Finish());
}

void PublishItemIcons() {
  const TypeItems order[] = {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet,
                             TypeItems::jetpack,    TypeItems::xpoint,  TypeItems::hoverbike};
  // Clearing first keeps a second call from appending six more icons and shifting nothing but the
  // list's length.
  Modules::listIconItem.clear();
  for (TypeItems kind : order) Modules::listIconItem.push_back(PaintItemIcon(kind));
  // Index 5 is the hoverbike in the order above; reordering that array means changing this index
  // too.
  Modules::iconHeadStart = Modules::listIconItem[5];
  Modules::iconScoreBooster = PaintItemIcon(TypeItems::scoreBooster);
}

}  // namespace game::items
