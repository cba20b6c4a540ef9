#pragma once
// A picture for images: a texture and the rect of it to show, with a pivot. Made from a whole
// texture or cut from one (a downloaded picture's lower-left 128 x 128, for instance).
#include <memory>

#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

struct Sprite {
  std::shared_ptr<const engine::render::Texture> texture;
  Rect rect;                    // texture pixels, (x, y) counted from the bottom-left corner
  engine::Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // The rect is cut to the texture (logged when it had to be); null without a texture or with
  // nothing left of the rect.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<const engine::render::Texture> texture, Rect rect,
                                              engine::Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  static std::shared_ptr<const Sprite> WholeTexture(std::shared_ptr<const engine::render::Texture> texture,
                                                    engine::Vector2 pivot = {0.5f, 0.5f});
  // The shown part in texture coordinates.
  engine::render::UiRect Uv() const;
};

}  // namespace engine::ui
