#pragma once
// The bot's visits to the shops between runs: with coins enough for an upgrade it opens the shop
// from the menu, buys the cheapest upgrade it can afford while it can, and goes home. When no
// upgrade is within reach but a character or board it does not own is, a seeded draw sometimes
// sends it to the character page instead, where it previews that item, buys it, and goes on with
// the next one the coins still pay for. All by tapping the pages' own buttons.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::app {

class AutoplayShop {
 public:
  explicit AutoplayShop(uint64_t seed = 1) : random_(seed ^ 0x73686f70ULL) {}
  // A run was played: the next menu may send the bot shopping again.
  void RunPlayed() { visitDue_ = true; }
  // In the menu: where to tap to open the shop or the character page, when a visit is due.
  std::optional<engine::Vector2> MenuTap();
  // On the shop page: where to tap next, or nothing when the bot is done (it then goes home).
  std::optional<engine::Vector2> ShopTap(engine::GameObject& shopRoot);
  // On the character page: where to tap next, or nothing when the bot is done there. A row still
  // filling makes it wait (a tap far off the page's buttons is not wanted), reported by `wait`.
  std::optional<engine::Vector2> HeroTap(engine::GameObject& heroRoot, bool& wait);

 private:
  // The cheapest character or board not owned that the coins pay for; false when there is none.
  bool PickHeroPurchase();

  bool visitDue_ = true;
  std::mt19937_64 random_;
  bool wantSkis_ = false;
  std::string wantCode_;
};

}  // namespace game::app
