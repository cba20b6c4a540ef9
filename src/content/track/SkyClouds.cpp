/*
 * Paints the cloud picture in memory and hands it over as a texture. A generator started from a
 * constant places sixteen clouds, each a group of overlapping elliptical puffs that share one base
 * line. PaintPuff adds their density to a coverage map, while BuildSkyClouds keeps a second map of
 * how far down its cloud each pixel lies. Once the last puff is in, coverage becomes alpha and
 * shade becomes colour.
 */
#include "content/track/SkyClouds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/track/ContentRandom.h"

namespace game::track {
namespace {

constexpr int kWidth = 2048;   // the full turn
constexpr int kHeight = 512;   // from straight up (row 0) to straight down
constexpr int kClouds = 16;

// The picture's row for an elevation above the horizon (the sky shader's mapping).
float RowOfElevation(float degrees) {
  // Elevation 0 gives row 256 and 90 gives row 0; the 3 to 16 degrees used below put the cloud
  // bases between about rows 247 and 210.
  return (0.5f - degrees / 180.0f) * kHeight;
}

struct Puff {
  float x, y, radiusX, radiusY, baseY;  // in pixels; below baseY the puff thins out (flat bottoms)
};

void PaintPuff(std::vector<float>& coverage, const Puff& puff) {
  const int top = std::max(0, static_cast<int>(puff.y - puff.radiusY));
  const int bottom = std::min(kHeight - 1, static_cast<int>(puff.y + puff.radiusY) + 1);
  // Columns are left unclamped, unlike rows, because they wrap: column -5 becomes 2043.
  const int left = static_cast<int>(puff.x - puff.radiusX), right = static_cast<int>(puff.x + puff.radiusX) + 1;
  for (int row = top; row <= bottom; ++row) {
    const float dy = (static_cast<float>(row) - puff.y) / puff.radiusY;
    // Reaches 1 at 0.35 of radiusY under the base, so a puff with radiusY 20 is gone 7 rows below
    // it.
    const float below = std::max(0.0f, static_cast<float>(row) - puff.baseY) / (puff.radiusY * 0.35f);
    for (int x = left; x <= right; ++x) {
      const float dx = (static_cast<float>(x) - puff.x) / puff.radiusX;
      float amount = 1 - (dx * dx + dy * dy);
      if (amount <= 0) continue;
      // Squaring gives a soft rim: 0.5 falls to 0.25, while the centre stays at 1.
      amount = amount * amount * std::max(0.0f, 1 - below);
      const int column = ((x % kWidth) + kWidth) % kWidth;  // wrap round the turn
      float& cell = coverage[static_cast<size_t>(row) * kWidth + static_cast<size_t>(column)];
      cell = std::min(1.0f, cell + amount);
    }
  }
}

}  // namespace

std::shared_ptr<engine::render::Texture> BuildSkyClouds() {
  std::vector<float> coverage(static_cast<size_t>(kWidth) * kHeight, 0.0f);
  std::vector<float> shade(coverage.size(), 0.0f);  // how far down its cloud a pixel is, 0 top .. 1 base
  ContentRandom random(0x2545F491u);
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    const float centre = random.Range(0, kWidth);
    const float elevation = random.Range(3, 16);
    // Higher clouds are drawn narrower: the factor is 0.925 at 3 degrees and 0.6 at 16.
    const float width = random.Range(60, 170) * (1 - elevation / 40);
    const float baseY = RowOfElevation(elevation);
    const int puffs = 4 + static_cast<int>(random.Range(0, 4));
    for (int i = 0; i < puffs; ++i) {
      const float along = random.Range(-0.5f, 0.5f);
      const float radiusX = width * random.Range(0.25f, 0.45f) * (1 - std::abs(along));
      const float radiusY = radiusX * random.Range(0.35f, 0.55f);
      Puff puff{centre + along * width, baseY - radiusY * random.Range(0.2f, 0.6f), radiusX, radiusY, baseY};
      PaintPuff(coverage, puff);
      const int top = std::max(0, static_cast<int>(puff.y - radiusY));
      for (int row = top; row < std::min(kHeight, static_cast<int>(baseY) + 1); ++row)
        for (int x = static_cast<int>(puff.x - radiusX); x <= static_cast<int>(puff.x + radiusX); ++x) {
          const size_t at = static_cast<size_t>(row) * kWidth + static_cast<size_t>(((x % kWidth) + kWidth) % kWidth);
          // The divisor is 1.2 to 1.6 times radiusY, so it can't be zero. Taking the maximum makes
          // the result independent of the order of the puffs.
          shade[at] = std::max(shade[at], (static_cast<float>(row) - puff.y + radiusY) / (baseY - puff.y + radiusY));
        }
    }
  }

  std::vector<uint8_t> pixels(coverage.size() * 4);
  for (size_t i = 0; i < coverage.size(); ++i) {
    // White tops, a little blue-grey towards the base.
    const float darken = 0.12f * std::clamp(shade[i], 0.0f, 1.0f);
    const auto channel = [](float value) { return static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255)); };
    // At a cloud's base darken is 0.12, which gives 221, 224, 237; blue loses least. Pixels
    // outside the clouds keep a light colour under zero alpha.
    pixels[i * 4 + 0] = channel(1 - darken * 1.1f);
    pixels[i * 4 + 1] = channel(1 - darken);
    pixels[i * 4 + 2] = channel(1 - darken * 0.6f);
    pixels[i * 4 + 3] = channel(coverage[i] * 0.92f);
  }
  auto texture = std::make_shared<engine::render::Texture>(kWidth, kHeight, engine::render::TextureFormat::Rgba8);
  texture->SetPixels(pixels.data(), pixels.size());
  texture->SetWrap(engine::render::TextureWrap::Repeat);
  return texture;
}

}  // namespace game::track
