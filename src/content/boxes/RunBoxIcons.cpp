/*
 * Draws small white shapes into textures by testing points against simple formulas, so no image
 * files are needed. RunBoxSprite draws a shape on its first request and keeps the sprite in a
 * static array, so later requests share it. Draw turns each pixel into an alpha value by asking
 * Inside about nine points in it.
 */
#include "content/boxes/RunBoxIcons.h"

#include <array>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

constexpr int kSide = 128;  // the ring is shown large
constexpr int kSamples = 3;

// Takes a point in a square from -1 to 1 on both axes, with y pointing up, and tells whether the
// shape covers it.
bool Inside(RunBoxIcon icon, float x, float y) {
  const float radius = std::sqrt(x * x + y * y);
  switch (icon) {
    case RunBoxIcon::Ring: return radius < 0.97f && radius > 0.8f;
    case RunBoxIcon::Play:
      // Pointing right, its weight a little left of the middle so it looks centred.
      return x > -0.45f && x < 0.75f && std::fabs(y) < (0.75f - x) * 0.62f;
    case RunBoxIcon::Home: {
      // The roof starts at 0.05 and the walls reach 0.1, so the two overlap and leave no seam.
      const bool roof = y > 0.05f && y < 0.85f && std::fabs(x) < (0.85f - y) * 1.1f;
      const bool walls = y > -0.8f && y <= 0.1f && std::fabs(x) < 0.6f;
      const bool door = y > -0.8f && y < -0.2f && std::fabs(x) < 0.16f;
      return (roof || walls) && !door;
    }
    case RunBoxIcon::Count: break;
  }
  return false;
}

std::shared_ptr<const engine::ui::Sprite> Draw(RunBoxIcon icon) {
  auto texture = std::make_shared<engine::render::Texture>(kSide, kSide, engine::render::TextureFormat::Rgba8);
  uint8_t* pixels = texture->MutablePixels();
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSide * 2 - 1;
          // Texture rows run from the top.
          const float y = 1 - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSide * 2;
          covered += Inside(icon, x, y) ? 1 : 0;
        }
      uint8_t* p = pixels + (static_cast<size_t>(py) * kSide + static_cast<size_t>(px)) * 4;
      // The colour is white even where alpha is 0, so smoothing between pixels brings in no dark
      // edge.
      p[0] = p[1] = p[2] = 255;
      // Alpha is the covered share of the nine samples: 3 of 9 gives 85, all 9 give 255.
      p[3] = static_cast<uint8_t>(engine::RoundToInt(255.0f * static_cast<float>(covered) / (kSamples * kSamples)));
    }
  }
  texture->MarkChanged();
  return engine::ui::Sprite::WholeTexture(texture);
}

}  // namespace

std::shared_ptr<const engine::ui::Sprite> RunBoxSprite(RunBoxIcon icon) {
  static std::array<std::shared_ptr<const engine::ui::Sprite>, static_cast<size_t>(RunBoxIcon::Count)> sprites;
  auto& sprite = sprites[static_cast<size_t>(icon)];
  if (!sprite && icon != RunBoxIcon::Count) sprite = Draw(icon);
  return sprite;
}

}  // namespace game
