/*
 * Paints each language's flag into a texture by asking, for many points, which colour the design
 * has there. DrawLanguageFlag walks the pixels and averages several samples of each; FlagColor
 * picks the design by language index and works in flag space, where both axes use the flag's
 * height as their unit. The shape helpers answer inside or outside for a single point, so the
 * designs need no drawing order, only an order of tests in which the first match wins.
 */
#include "content/ui/Flags.h"

#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"
#include "state/LangText.h"

namespace game {
namespace {

using engine::Color;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kBorder{0.55f, 0.55f, 0.58f, 1};
constexpr int kSamples = 4;  // per axis, for smooth edges

// Flag space: x from 0 to kAspect left to right, y from 0 to 1 top to bottom.
constexpr float kAspect = static_cast<float>(kFlagWidth) / static_cast<float>(kFlagHeight);

bool InCircle(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
}

// The corners of a five-pointed star of radius 1 with one point up, outer and inner in turn.
const std::array<engine::Vector2, 10>& UnitStar() {
  // Computed once and reused, since the star test runs for many samples of a flag.
  static const std::array<engine::Vector2, 10> corners = [] {
    constexpr float kPi = 3.14159265f;
    std::array<engine::Vector2, 10> built{};
    for (int i = 0; i < 10; ++i) {
      const float radius = i % 2 == 0 ? 1 : 0.382f;
      // Starts at -90 degrees, which is up because y grows downwards, and turns 36 degrees a step.
      // Corner 0 is (0, -1); corner 1 is an inner one at -54 degrees, about (0.22, -0.31).
      const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
      built[static_cast<size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return built;
  }();
  return corners;
}

bool InStar(float x, float y, float cx, float cy, float outer) {
  // The whole star lies in this circle, so points outside it skip the edge loop.
  if (!InCircle(x, y, cx, cy, outer)) return false;
  const float px = (x - cx) / outer, py = (y - cy) / outer;
  const auto& corners = UnitStar();
  bool inside = false;
  // j trails i by one and starts at 9, so the edge from the last corner back to the first is
  // tested too.
  for (size_t i = 0, j = 9; i < 10; j = i++) {
    const engine::Vector2 a = corners[i], b = corners[j];
    // Counts the edges crossed by a ray going right from the point; an odd count means inside. The
    // first condition accepts only edges with ends on different sides of py, so b.y - a.y is never
    // zero in the division, and a corner shared by two edges is not counted twice.
    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Color Stripes3(float t, const Color& a, const Color& b, const Color& c) {
  return t < 1.0f / 3 ? a : t < 2.0f / 3 ? b : c;
}

Color UnitedKingdom(float x, float y) {
  const Color blue{0.0f, 0.14f, 0.49f, 1}, red{0.78f, 0.06f, 0.18f, 1};
  const float diagonal = std::sqrt(1 + kAspect * kAspect);
  // Distance from the point to the diagonal x = y * kAspect, divided by the root so that band
  // widths are true widths. At (0.3, 0.1) it is 0.15 / 1.803, about 0.083, which falls in the
  // white band below.
  const float toFalling = std::abs(x - y * kAspect) / diagonal;
  const float toRising = std::abs(x - (1 - y) * kAspect) / diagonal;
  const float toVertical = std::abs(x - kAspect / 2), toHorizontal = std::abs(y - 0.5f);
  // The upright cross is tested before the diagonals so that it covers them, and each red band
  // before the wider white one that borders it.
  if (toVertical < 0.1f || toHorizontal < 0.1f) return red;
  if (toVertical < 0.167f || toHorizontal < 0.167f) return kWhite;
  if (toFalling < 0.035f || toRising < 0.035f) return red;
  if (toFalling < 0.1f || toRising < 0.1f) return kWhite;
  return blue;
}

Color Portugal(float x, float y) {
  const Color green{0.0f, 0.4f, 0.0f, 1}, red{1, 0, 0, 1}, yellow{1, 0.9f, 0, 1}, blue{0, 0.2f, 0.6f, 1};
  const float cx = 0.4f * kAspect, cy = 0.5f;
  // Tested from the inside out. The corners of the white box lie about 0.156 from the centre, so
  // it fits within the ring's inner radius of 0.16.
  if (std::abs(x - cx) < 0.06f && std::abs(y - cy) < 0.07f) return blue;
  if (std::abs(x - cx) < 0.1f && std::abs(y - cy) < 0.12f) return kWhite;
  if (InCircle(x, y, cx, cy, 0.24f) && !InCircle(x, y, cx, cy, 0.16f)) return yellow;
  return x < cx ? green : red;
}

Color SaudiArabia(float x, float y) {
  const Color green{0.0f, 0.42f, 0.21f, 1};
  // u runs from 0 to 1 across the flag. The writing is a row of 14 marks per unit of u, each white
  // for 55 percent of its step, with a lower edge that waves between y 0.40 and 0.46.
  const float u = x / kAspect;
  // A line of writing over a sword, both in white.
  const bool writing = u > 0.2f && u < 0.8f && y > 0.28f && y < 0.46f &&
                       std::fmod(u * 14 + 0.15f * std::sin(y * 40), 1.0f) < 0.55f &&
                       y < 0.46f - 0.06f * std::abs(std::sin(u * 30));
  const bool blade = u > 0.24f && u < 0.78f && y > 0.6f && y < 0.65f;
  const bool hilt = u > 0.24f && u < 0.27f && y > 0.55f && y < 0.7f;
  return writing || blade || hilt ? kWhite : green;
}

Color Korea(float x, float y) {
  const Color red{0.8f, 0.05f, 0.2f, 1}, blue{0.0f, 0.2f, 0.6f, 1};
  const float cx = kAspect / 2, cy = 0.5f, r = 0.25f;
  if (InCircle(x, y, cx, cy, r)) {
    // The two half-size circles must be decided before the plain split into upper and lower
    // halves; they bend the border between the colours into an S.
    if (InCircle(x, y, cx - r / 2, cy, r / 2)) return red;
    if (InCircle(x, y, cx + r / 2, cy, r / 2)) return blue;
    return y < cy ? red : blue;
  }
  // Three bars in each corner along the diagonals; solid (1) or broken (0), from the centre out.
  struct Trigram {
    float dx, dy;
    std::array<int, 3> solid;
  };
  const float diagonal = std::sqrt(1 + kAspect * kAspect);
  const Trigram trigrams[] = {
      {-kAspect / diagonal, -1 / diagonal, {1, 1, 1}},  // upper left
      {kAspect / diagonal, -1 / diagonal, {0, 1, 0}},   // upper right
      {-kAspect / diagonal, 1 / diagonal, {1, 0, 1}},   // lower left
      {kAspect / diagonal, 1 / diagonal, {0, 0, 0}},    // lower right
  };
  for (const Trigram& t : trigrams) {
    // (dx, dy) has length 1, so along is the distance from the centre towards the corner and
    // across is the distance to the side of that line.
    const float along = (x - cx) * t.dx + (y - cy) * t.dy;
    const float across = (x - cx) * -t.dy + (y - cy) * t.dx;
    if (std::abs(across) > 0.12f) continue;
    for (int bar = 0; bar < 3; ++bar) {
      // The bars start at 0.34, 0.385 and 0.43 and are 0.028 thick, which leaves gaps of 0.017. A
      // broken bar also leaves out the middle 0.03 of its length.
      const float start = 0.34f + static_cast<float>(bar) * 0.045f;
      if (along > start && along < start + 0.028f && (t.solid[static_cast<size_t>(bar)] || std::abs(across) > 0.015f))
        return kBlack;
    }
  }
  return kWhite;
}

Color China(float x, float y) {
  const Color red{0.93f, 0.11f, 0.14f, 1}, yellow{1, 0.87f, 0, 1};
  // On a 30 x 20 grid: the large star and the arc of four small ones.
  const float gx = x / kAspect * 30, gy = y * 20;
  // A grid step is a twentieth of the flag's height on both axes (x 1.5 becomes 30, y 1 becomes
  // 20), so the stars are not stretched.
  if (InStar(gx, gy, 5, 5, 3)) return yellow;
  const float small[4][2] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
  for (const auto& s : small)
    if (InStar(gx, gy, s[0], s[1], 1)) return yellow;
  return red;
}

Color FlagColor(int language, float x, float y) {
  const float u = x / kAspect;
  switch (language) {
    case kLangEnglish:
      return UnitedKingdom(x, y);
    case kLangRussian:
      // Passing y gives stripes lying across the flag; passing u, as the French flag does, gives
      // upright ones.
      return Stripes3(y, kWhite, {0.0f, 0.22f, 0.65f, 1}, {0.84f, 0.17f, 0.12f, 1});
    case kLangFrench:
      return Stripes3(u, {0.0f, 0.14f, 0.58f, 1}, kWhite, {0.94f, 0.25f, 0.21f, 1});
    case kLangGerman:
      return Stripes3(y, kBlack, {0.87f, 0, 0, 1}, {1, 0.81f, 0, 1});
    case kLangSpanish:
      return y < 0.25f || y > 0.75f ? Color{0.67f, 0.08f, 0.11f, 1} : Color{0.98f, 0.77f, 0, 1};
    case kLangPortuguese:
      return Portugal(x, y);
    case kLangArabic:
      return SaudiArabia(x, y);
    case kLangJapanese:
      return InCircle(x, y, kAspect / 2, 0.5f, 0.3f) ? Color{0.74f, 0, 0.18f, 1} : kWhite;
    case kLangKorean:
      return Korea(x, y);
    case kLangChinese:
      return China(x, y);
    case kLangVietnamese:
      // The centre sits a little below the middle because an upright star reaches further up than
      // down: this one spans y from 0.20 to about 0.78.
      return InStar(x, y, kAspect / 2, 0.52f, 0.32f) ? Color{1, 0.87f, 0, 1} : Color{0.85f, 0.15f, 0.11f, 1};
    default:
      return kWhite;
  }
}

}  // namespace

std::shared_ptr<engine::render::Texture> DrawLanguageFlag(int language) {
  if (language < 0 || language >= kLanguageCount) {
    engine::Log::Warningf("No flag for language %d", language);
    return nullptr;
  }
  auto texture = std::make_shared<engine::render::Texture>(kFlagWidth, kFlagHeight, engine::render::TextureFormat::Rgba8);
  uint8_t* pixels = texture->MutablePixels();
  const auto toByte = [](float value) {
    return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(value) * 255));
  };
  for (int py = 0; py < kFlagHeight; ++py) {
    for (int px = 0; px < kFlagWidth; ++px) {
      Color color = kBorder;  // a thin frame keeps white flags apart from a white row
      if (px > 0 && py > 0 && px < kFlagWidth - 1 && py < kFlagHeight - 1) {
        float r = 0, g = 0, b = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / kFlagHeight;
            // x is divided by the height as well, so it runs up to 1.5 and circles stay round. The
            // half step puts samples at the centres of a 4 by 4 grid: px 1, sx 0 gives 1.125 / 40,
            // about 0.028.
            const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / kFlagHeight;
            const Color c = FlagColor(language, x, y);
            r += c.r, g += c.g, b += c.b;
          }
        }
        constexpr float kShare = 1.0f / (kSamples * kSamples);
        color = {r * kShare, g * kShare, b * kShare, 1};
      }
      // Rows are stored top first, four bytes to a pixel: px 1, py 1 starts at byte (60 + 1) * 4 =
      // 244.
      uint8_t* p = pixels + (static_cast<size_t>(py) * kFlagWidth + static_cast<size_t>(px)) * 4;
      p[0] = toByte(color.r), p[1] = toByte(color.g), p[2] = toByte(color.b), p[3] = 255;
    }
  }
  texture->MarkChanged();
  return texture;
}

std::vector<std::shared_ptr<const engine::ui::Sprite>> MakeLanguageFlags() {
  std::vector<std::shared_ptr<const engine::ui::Sprite>> flags;
  flags.reserve(kLanguageCount);
  // A flag's position in the list is its language index, so the order must not change.
  for (int i = 0; i < kLanguageCount; ++i) flags.push_back(engine::ui::Sprite::WholeTexture(DrawLanguageFlag(i)));
  return flags;
}

}  // namespace game
