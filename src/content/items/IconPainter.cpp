/*
 * Each shape method hands a bounding box and a point-in-shape test to one shared fill, which
 * counts sample hits per pixel and blends the colour into the texture. Later shapes land over
 * earlier ones. The texture starts fully transparent and is shared with whoever takes it from
 * Finish, so painting after that still changes the same picture.
 */
#include "content/items/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace game::items {

using engine::Color;
using engine::Vector2;

namespace {
constexpr int kSamples = 4;
}

IconPainter::IconPainter(int size) : size_(size), texture_(std::make_shared<engine::render::Texture>(size, size)) {
  texture_->Fill(Color{0, 0, 0, 0});
  // Nobody sees an unwatched session's pictures: its icons keep their size and stay blank.
  const engine::Engine* engine = engine::Engine::TryGet();
  paints_ = !engine || engine->Watched();
}

template <class Inside>
void IconPainter::Fill(Vector2 low, Vector2 high, const Color& color, Inside inside) {
  if (!paints_) return;
  // Clamping lets a shape hang over the picture's edge; one wholly outside paints nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
  const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(high.x)));
  const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(high.y)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Vector2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                    static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples};
          if (inside(p)) ++hits;
        }
      if (hits == 0) continue;
      // Source over: the new colour's coverage over what is already painted.
      const float alpha = color.a * static_cast<float>(hits) / (kSamples * kSamples);
      // Stored colours are not premultiplied, so the mix divides by outA. With 8 of 16 hits of an
      // opaque colour alpha is 0.5: over an opaque pixel that gives half of each at alpha 1, over
      // a clear one the pure new colour at alpha 0.5.
      const Color under = texture_->GetPixel(x, y);
      const float outA = alpha + under.a * (1 - alpha);
      auto mix = [&](float top, float bottom) {
        return outA <= 0 ? 0.0f : (top * alpha + bottom * under.a * (1 - alpha)) / outA;
      };
      texture_->SetPixel(x, y, Color{mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
    }
}

void IconPainter::Disc(Vector2 center, float radius, const Color& color) {
  Fill(center - Vector2(radius), center + Vector2(radius), color,
       [&](Vector2 p) { return glm::distance(p, center) <= radius; });
}

void IconPainter::Ring(Vector2 center, float outer, float inner, const Color& color) {
  Fill(center - Vector2(outer), center + Vector2(outer), color, [&](Vector2 p) {
    float d = glm::distance(p, center);
    return d <= outer && d >= inner;
  });
}

void IconPainter::RoundBox(Vector2 center, Vector2 size, float round, const Color& color, float angleDegrees) {
  const float angle = glm::radians(angleDegrees);
  const float c = std::cos(angle), s = std::sin(angle);
  const Vector2 half = size * 0.5f;
  // Half the diagonal bounds the box at any angle.
  const float reach = glm::length(half);
  round = std::min(round, std::min(half.x, half.y));
  Fill(center - Vector2(reach), center + Vector2(reach), color, [&](Vector2 p) {
    Vector2 d = p - center;
    Vector2 local{std::fabs(d.x * c + d.y * s), std::fabs(-d.x * s + d.y * c)};
    // Measured from a core box shrunk by round. Half size 10 by 5 with round 2 leaves 8 by 3: the
    // corner (10, 5) lies 2.83 from it, outside; (10, 0) lies 2 from it, inside.
    Vector2 q = local - (half - Vector2(round));
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return glm::length(outside) + std::min(std::max(q.x, q.y), 0.0f) <= round;
  });
}

void IconPainter::Polygon(const std::vector<Vector2>& points, const Color& color) {
  if (points.size() < 3) return;
  Vector2 low = points[0], high = points[0];
  for (const Vector2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  Fill(low, high, color, [&](Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2& a = points[i];
      const Vector2& b = points[j];
      // Only edges that straddle the point's row pass the first test, which also keeps b.y - a.y
      // from being zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  });
}

void IconPainter::Stroke(Vector2 from, Vector2 to, float width, const Color& color) {
  const float radius = width * 0.5f;
  Fill(glm::min(from, to) - Vector2(radius), glm::max(from, to) + Vector2(radius), color, [&](Vector2 p) {
    Vector2 line = to - from;
    float length2 = glm::dot(line, line);
    // Clamping t rounds the ends; a zero-length stroke becomes a disc.
    float t = length2 > 0 ? std::clamp(glm::dot(p - from, line) / length2, 0.0f, 1.0f) : 0;
    return glm::distance(p, from + line * t) <= radius;
  });
}

}  // namespace game::items
