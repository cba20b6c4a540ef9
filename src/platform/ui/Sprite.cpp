/*
 * Builds sprites whose rect lies inside their texture, and turns that rect into texture
 * coordinates. Create does the checks and the cutting, WholeTexture hands it the full size, and Uv
 * relies on the result.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine::ui {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const engine::render::Texture> texture, Rect rect,
                                             engine::Vector2 pivot, float pixelsPerUnit) {
  if (!texture || texture->Empty()) {
    engine::Log::Warning("Sprite: no picture to cut from");
    return nullptr;
  }
  const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
  Rect cut;
  cut.x = std::clamp(rect.x, 0.0f, width);
  cut.y = std::clamp(rect.y, 0.0f, height);
  // The right edge is clamped, not the width: in a 256 wide texture, x -10 and width 100 become 0
  // and 90.
  cut.width = std::clamp(rect.x + rect.width, 0.0f, width) - cut.x;
  cut.height = std::clamp(rect.y + rect.height, 0.0f, height) - cut.y;
  if (!(cut == rect))
    engine::Log::Warningf("Sprite: rect (%g, %g, %g, %g) cut to the %d x %d picture", rect.x, rect.y, rect.width,
                          rect.height, texture->Width(), texture->Height());
  // A rect wholly outside the texture has collapsed to zero by now.
  if (cut.width <= 0 || cut.height <= 0) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = cut;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::WholeTexture(std::shared_ptr<const engine::render::Texture> texture, engine::Vector2 pivot) {
  if (!texture) return nullptr;
  // The sizes are read before the pointer is moved away.
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Create(std::move(texture), whole, pivot);
}

engine::render::UiRect Sprite::Uv() const {
  // The texture must be set; 128 of 512 pixels give 0.25.
  const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
  return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

}  // namespace engine::ui
