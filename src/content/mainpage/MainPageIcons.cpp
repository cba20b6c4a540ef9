/*
 * Draws the main page's icons in code instead of loading image files. MainPageSprite looks an icon
 * up in a static array and calls Draw when its slot is still empty. Draw walks a 64 by 64 texture
 * and asks Shade for the colour at nine points in each pixel, and Shade decides from simple circle
 * and box tests. The averaged points give the shapes soft edges.
 */
#include "content/mainpage/MainPageIcons.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

using engine::Color;

constexpr int kSide = 64;
constexpr int kSamples = 3;

// Shapes in unit space: x and y from -1 to 1, y up.
bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }
bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
// Past the straight part of both sides only the corner circle counts. With half 0.98 and radius
// 0.45 the straight part ends at 0.53: (0.8, 0.8) gives 0.146 against 0.2025 and is inside, (0.9,
// 0.9) gives 0.274 and is outside.
bool InRounded(float x, float y, float half, float radius) {
  const float qx = std::fabs(x) - (half - radius), qy = std::fabs(y) - (half - radius);
  if (qx <= 0 || qy <= 0) return std::fabs(x) <= half && std::fabs(y) <= half;
  return qx * qx + qy * qy <= radius * radius;
}

// The colour of one icon at a point, alpha 0 outside it.
Color Shade(MainPageIcon icon, float x, float y) {
  const Color none{0, 0, 0, 0};
  const Color white{1, 1, 1, 1};
  switch (icon) {
    case MainPageIcon::RoundedFace: return InRounded(x, y, 0.98f, 0.45f) ? white : none;
    case MainPageIcon::Coin:
      if (!InCircle(x, y, 0, 0, 0.95f)) return none;
      // Tested before the highlight, whose edge reaches about 0.61 from the centre, so the dark
      // ring stays whole where the two overlap.
      if (InCircle(x, y, 0, 0, 0.62f) && !InCircle(x, y, 0, 0, 0.48f)) return {0.85f, 0.55f, 0.05f, 1};
      return InCircle(x, y, -0.25f, 0.3f, 0.22f) ? Color{1, 0.95f, 0.6f, 1} : Color{1, 0.78f, 0.12f, 1};
    case MainPageIcon::Key: {
      const Color gold{1, 0.82f, 0.2f, 1};
      if (InCircle(x, y, -0.45f, 0.35f, 0.42f) && !InCircle(x, y, -0.45f, 0.35f, 0.2f)) return gold;
      if (InBox(x, y, -0.2f, -0.1f, 0.85f, 0.1f) && x - y > -0.4f) return gold;
      if (InBox(x, y, 0.45f, -0.45f, 0.6f, 0) || InBox(x, y, 0.7f, -0.35f, 0.85f, 0)) return gold;
      return none;
    }
    case MainPageIcon::Board:
      // Scaling the point stretches the shape the other way: the half size of 0.5 becomes about
      // 0.91 across and 0.31 up.
      if (!InRounded(x * 0.55f, y * 1.6f, 0.5f, 0.45f)) return none;
      return std::fabs(y) < 0.08f ? Color{1, 0.9f, 0.2f, 1} : Color{0.2f, 0.75f, 1, 1};
    case MainPageIcon::Gear: {
      const float angle = std::atan2(y, x);
      // The cosine peaks eight times a turn, giving eight teeth that reach 0.92 from a body of
      // 0.72.
      const float radius = 0.72f + 0.2f * (std::cos(angle * 8) > 0.2f ? 1.0f : 0.0f);
      return InCircle(x, y, 0, 0, radius) && !InCircle(x, y, 0, 0, 0.3f) ? white : none;
    }
    case MainPageIcon::Arrow:
      // Points left, as the tutorial arrow does at 0 degrees.
      if (InBox(x, y, -0.1f, -0.22f, 0.9f, 0.22f)) return white;
      return x < 0 && x > -0.9f && std::fabs(y) < (x + 0.9f) * 0.9f ? white : none;
    case MainPageIcon::Pause:
      return InBox(x, y, -0.55f, -0.7f, -0.15f, 0.7f) || InBox(x, y, 0.15f, -0.7f, 0.55f, 0.7f) ? white : none;
    case MainPageIcon::Star: {
      const float angle = std::atan2(y, x) + 3.14159265f / 2;
      // t runs from 0 to 1 over each fifth of a turn, and the radius falls from 0.95 at t = 0 to
      // 0.4 at t = 0.5. Where atan2 jumps, t is 0.25 on one side and 0.75 on the other; both give
      // 0.675, so the outline has no break.
      const float t = std::fmod(std::fabs(angle) * 5 / (2 * 3.14159265f), 1.0f);
      const float radius = 0.4f + 0.55f * std::fabs(1 - 2 * t);
      return InCircle(x, y, 0, 0, radius) ? white : none;
    }
    case MainPageIcon::Avatar:
      if (!InCircle(x, y, 0, 0, 0.98f)) return none;
      // Cutting the shoulders off at -0.2 leaves a gap below the head, which ends at -0.1.
      if (InCircle(x, y, 0, 0.25f, 0.35f) || (InCircle(x, y, 0, -0.75f, 0.62f) && y < -0.2f))
        return {0.92f, 0.92f, 0.95f, 1};
      return {0.35f, 0.45f, 0.6f, 1};
    case MainPageIcon::Record:
      if (InCircle(x, y, 0, 0, 0.55f)) return white;
      return InCircle(x, y, 0, 0, 0.95f) && !InCircle(x, y, 0, 0, 0.8f) ? white : none;
    case MainPageIcon::Count: break;
  }
  return none;
}

std::shared_ptr<const engine::ui::Sprite> Draw(MainPageIcon icon) {
  auto texture = std::make_shared<engine::render::Texture>(kSide, kSide, engine::render::TextureFormat::Rgba8);
  uint8_t* pixels = texture->MutablePixels();
  const auto toByte = [](float value) { return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(value) * 255)); };
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Takes the middle of each third of a pixel, so the first sample lies at about -0.995,
          // just inside the edge.
          const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSide * 2 - 1;
          const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSide * 2 - 1;
          const Color c = Shade(icon, x, y);
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      uint8_t* p = pixels + (static_cast<size_t>(py) * kSide + static_cast<size_t>(px)) * 4;
      // Colours were summed weighted by alpha, so dividing by the alpha sum keeps edges from
      // darkening. With three of nine samples white, the colour stays 255 and alpha becomes 85. An
      // uncovered pixel has a sum of 0 and skips the division.
      const float share = a > 0 ? 1 / a : 0;
      p[0] = toByte(r * share), p[1] = toByte(g * share), p[2] = toByte(b * share);
      p[3] = toByte(a / (kSamples * kSamples));
    }
  }
  texture->MarkChanged();
  return engine::ui::Sprite::WholeTexture(texture);
}

}  // namespace

std::shared_ptr<const engine::ui::Sprite> MainPageSprite(MainPageIcon icon) {
  static std::array<std::shared_ptr<const engine::ui::Sprite>, static_cast<size_t>(MainPageIcon::Count)> sprites;
  auto& sprite = sprites[static_cast<size_t>(icon)];
  if (!sprite && icon != MainPageIcon::Count) sprite = Draw(icon);
  return sprite;
}

}  // namespace game
