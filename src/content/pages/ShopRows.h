#pragma once
// The rows of the shop's lists: a short face (icon, name, total line or level bar, buy button with
// its price) over a fold-out description.
#include "platform/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game {
class PageShopItems;
}

namespace game::shoprows {

inline constexpr float kRowHeight = 80;
inline constexpr float kOpenHeight = 160;

struct RowTexts {
  engine::ui::Text* name = nullptr;
  engine::ui::Text* description = nullptr;
  engine::ui::Text* buy = nullptr;
};

// A masked scroll list filling its parent under `top`; its rows stack in the returned content.
engine::GameObject* ScrollList(engine::Engine& engine, engine::GameObject* parent, float top,
                               engine::ui::ScrollRect*& list);

RowTexts SingleUseRow(engine::Engine& engine, engine::GameObject* content, engine::ui::ScrollRect* list,
                      PageShopItems& page, int codeItem, int price);
RowTexts UpgradeRow(engine::Engine& engine, engine::GameObject* content, engine::ui::ScrollRect* list,
                    PageShopItems& page, int codeItem);

}  // namespace game::shoprows
