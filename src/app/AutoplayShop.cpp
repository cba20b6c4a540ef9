#include "app/AutoplayShop.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "state/Modules.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageShopItems.h"
#include "ui/shop/ShopStock.h"
#include "ui/shop/UpgradesController.h"

namespace game::app {
namespace {

std::optional<engine::Vector2> CentreOf(const engine::GameObject* object) {
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  const auto* rect = object->GetComponent<engine::ui::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::ui::Rect bounds = rect->PixelBounds();
  return engine::Vector2{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
}

// The upgrade row the bot buys next: the cheapest it can pay, below the top level.
UpgradesController* CheapestAffordable(const PageShopItems& page) {
  UpgradesController* best = nullptr;
  int64_t bestPrice = std::numeric_limits<int64_t>::max();
  for (const auto& row : page.listUpgradeItems) {
    UpgradesController* upgrade = row.Get();
    if (!upgrade || upgrade->Level() >= Modules::maxLevelItem) continue;
    const int64_t price = upgrade->Price();
    if (price <= Modules::totalCoin && price < bestPrice) best = upgrade, bestPrice = price;
  }
  return best;
}

bool AnyAffordable() {
  for (int code = 0; code < shop::kUpgradeCount; ++code) {
    const int* level = shop::UpgradeLevel(code);
    if (level && *level < Modules::maxLevelItem && shop::UpgradePrice(*level, 256000) <= Modules::totalCoin) return true;
  }
  return false;
}

}  // namespace

std::optional<engine::Vector2> AutoplayShop::MenuTap() {
  if (!visitDue_ || !AnyAffordable()) return std::nullopt;
  PageMainGame* main = FindPageMainGame();
  if (!main) return std::nullopt;
  std::optional<engine::Vector2> at = CentreOf(main->buttonShop.Get());
  if (at) visitDue_ = false;
  return at;
}

std::optional<engine::Vector2> AutoplayShop::ShopTap(engine::GameObject& shopRoot) {
  engine::GameObject* camera = shopRoot.Find("MainCamera");
  auto* page = camera ? camera->GetComponent<PageShopItems>() : nullptr;
  if (!page) return std::nullopt;
  UpgradesController* next = CheapestAffordable(*page);
  if (!next) return std::nullopt;
  if (!page->UpgradesShown()) return CentreOf(page->buttonUpgrades.Get());
  engine::GameObject* elements = next->Owner().Find("AllElements");
  return CentreOf(elements ? elements->Find("ButBuy") : nullptr);
}

}  // namespace game::app
