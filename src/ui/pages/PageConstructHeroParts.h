#pragma once
// What the character page's files share: whether a code is in an owned list, and a sale badge.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game::heroparts {

inline bool InList(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// The item's sale picture, or nothing shown when it has none.
inline void ShowSaleBadge(engine::ui::Image* badge, const std::shared_ptr<const engine::render::Texture>& icon) {
  if (!badge) return;
  if (icon) {
    badge->SetSprite(engine::ui::Sprite::WholeTexture(icon));
    badge->SetColor({1, 1, 1, 1});
  } else {
    badge->SetColor({1, 1, 1, 0});
  }
}

}  // namespace game::heroparts
