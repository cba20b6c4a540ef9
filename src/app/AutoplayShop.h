#pragma once
// The bot's visits to the shop between runs: with coins enough for an upgrade it opens the shop
// from the menu, buys the cheapest upgrade it can afford while it can, and goes home, all by
// tapping the shop's own buttons.
#include <optional>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::app {

class AutoplayShop {
 public:
  // A run was played: the next menu may send the bot shopping again.
  void RunPlayed() { visitDue_ = true; }
  // In the menu: where to tap to open the shop, when a visit is due and an upgrade is affordable.
  std::optional<engine::Vector2> MenuTap();
  // On the shop page: where to tap next, or nothing when the bot is done (it then goes home).
  std::optional<engine::Vector2> ShopTap(engine::GameObject& shopRoot);

 private:
  bool visitDue_ = true;
};

}  // namespace game::app
