/*
 * Works out where the autoplay bot taps next while it spends its coins. MenuTap decides whether a
 * visit starts, and ShopTap or HeroTap then carries it on, each giving at most one tap per call
 * and starting again from what the page and Modules show at that moment. Little is remembered
 * between calls: visitDue_ limits the trips, and wantCode_ with wantSkis_ names the item
 * PickHeroPurchase chose. HeroTap therefore has nothing to do until a menu visit has picked an
 * item.
 */
#include "app/AutoplayShop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "state/Modules.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "ui/hero/ChangeImageClick.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageShopItems.h"
#include "ui/shop/ShopStock.h"
#include "ui/shop/UpgradesController.h"

namespace game::app {
namespace {

// Null and hidden objects give no point, so callers can pass in the result of a failed Find.
// Bounds at x 100, y 40 with width 60 and height 20 give the point 130, 50.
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

// Asks the stock instead of the page's rows, since MenuTap needs the answer before the shop page
// is open. Which upgrade to buy is left to CheapestAffordable.
bool AnyAffordable() {
  for (int code = 0; code < shop::kUpgradeCount; ++code) {
    const int* level = shop::UpgradeLevel(code);
    if (level && *level < Modules::maxLevelItem && shop::UpgradePrice(*level, 256000) <= Modules::totalCoin) return true;
  }
  return false;
}

bool Owned(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// The row of the content showing `code`, when it sits inside the strip where a tap reaches it.
engine::GameObject* RowInView(const ObjectRef& content, const std::string& code) {
  if (!content) return nullptr;
  engine::GameObject* view = content->Parent();
  const auto* viewRect = view ? view->GetComponent<engine::ui::RectTransform>() : nullptr;
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    engine::GameObject* row = content->GetChild(i);
    auto* click = row->GetComponent<ChangeImageClick>();
    if (!row->ActiveSelf() || !click || click->codeObject != code) continue;
    const auto* rect = row->GetComponent<engine::ui::RectTransform>();
    if (!rect || !viewRect) return nullptr;
    const engine::ui::Rect bounds = rect->PixelBounds();
    const engine::ui::Rect strip = viewRect->PixelBounds();
    // Only the horizontal extent is compared, and the whole row must fit. In a strip from 0 to 400
    // a row from 300 to 400 counts, while one from 350 to 450 does not.
    const bool inside = bounds.x >= strip.x && bounds.x + bounds.width <= strip.x + strip.width;
    return inside ? row : nullptr;
  }
  return nullptr;
}

}  // namespace

// Both loops share one best price, so a board replaces a character only when it is strictly
// cheaper: at 500 each the character stays, at 500 against 300 the board wins. When nothing is
// found only wantCode_ is emptied; wantSkis_ keeps its old value and means nothing.
bool AutoplayShop::PickHeroPurchase() {
  long long best = std::numeric_limits<long long>::max();
  wantCode_.clear();
  for (const ObjectRef& ref : Modules::listHeroUse) {
    const auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (!hero || Owned(Modules::listHeroUnlock, hero->idHero)) continue;
    const long long price = std::llround(hero->costHero);
    if (price <= Modules::totalCoin && price < best) best = price, wantCode_ = hero->idHero, wantSkis_ = false;
  }
  for (const ObjectRef& ref : Modules::listSkisUse) {
    const auto* skis = ref ? ref->GetComponent<SkisController>() : nullptr;
    if (!skis || Owned(Modules::listSkisUnlock, skis->idSkis)) continue;
    const long long price = std::llround(skis->costSkis);
    if (price <= Modules::totalCoin && price < best) best = price, wantCode_ = skis->idSkis, wantSkis_ = true;
  }
  return !wantCode_.empty();
}

std::optional<engine::Vector2> AutoplayShop::MenuTap() {
  if (!visitDue_) return std::nullopt;
  PageMainGame* main = FindPageMainGame();
  if (!main) return std::nullopt;
  std::optional<engine::Vector2> at;
  if (AnyAffordable()) {
    at = CentreOf(main->buttonShop.Get());
  } else if (PickHeroPurchase()) {
    // Upgrades first; a new face or board only now and then.
    std::bernoulli_distribution now(0.35);
    if (now(random_)) at = CentreOf(main->buttonHero.Get());
    // A failed draw and a button that is not on screen both give the visit up until RunPlayed. An
    // upgrade visit, by contrast, stays due while the shop button cannot be tapped.
    if (!at) visitDue_ = false;
  } else {
    visitDue_ = false;
  }
  if (at) visitDue_ = false;
  return at;
}

std::optional<engine::Vector2> AutoplayShop::HeroTap(engine::GameObject& heroRoot, bool& wait) {
  wait = false;
  engine::GameObject* camera = heroRoot.Find("MainCamera");
  auto* page = camera ? camera->GetComponent<PageConstructHero>() : nullptr;
  if (!page || wantCode_.empty()) return std::nullopt;
  const std::string& inUse = wantSkis_ ? Modules::codeSkisUse : Modules::codeHeroUse;
  const bool refused = wantSkis_ ? page->showErrorSkis : page->showErrorHero;
  // Clearing the code ends the visit: later calls stop at the empty wantCode_ even if the page has
  // dropped its error by then.
  if (refused) {
    wantCode_.clear();
    return std::nullopt;
  }
  // Bought: while the page is open, the next item the coins still reach.
  if (inUse == wantCode_ && !PickHeroPurchase()) return std::nullopt;
  // PickHeroPurchase may just have changed wantSkis_, so it is read anew from here on; inUse still
  // refers to the earlier kind.
  if (page->SkisShown() != wantSkis_) return CentreOf((wantSkis_ ? page->buttonBuySkis : page->buttonBuyHero).Get());
  const std::string& previewed = wantSkis_ ? page->codeSkisChoose : page->codeHeroChoose;
  if (previewed != wantCode_) {
    if (engine::GameObject* row = RowInView(wantSkis_ ? page->contentSkis : page->contentHero, wantCode_))
      return CentreOf(row);
    // A missing row proves nothing while the list is still loading, so this wait has to come
    // before the direct call below.
    if (wantSkis_ ? page->mesLoadListSkis : page->mesLoadListHero) {
      wait = true;
      return std::nullopt;
    }
    // Out of sight along the strip: the row's own call, as a swipe and a tap would make it.
    if (wantSkis_)
      page->ButtonSkisClick(wantCode_);
    else
      page->ButtonHeroClick(wantCode_);
    wait = true;
    return std::nullopt;
  }
  engine::GameObject* panel = (wantSkis_ ? page->panelBuySkis : page->panelBuyHero).Get();
  return CentreOf(panel ? panel->Find("ButtonCoin") : nullptr);
}

std::optional<engine::Vector2> AutoplayShop::ShopTap(engine::GameObject& shopRoot) {
  engine::GameObject* camera = shopRoot.Find("MainCamera");
  auto* page = camera ? camera->GetComponent<PageShopItems>() : nullptr;
  if (!page) return std::nullopt;
  // Level, price and coins are read afresh on each call, so after a purchase the next cheapest row
  // follows by itself.
  UpgradesController* next = CheapestAffordable(*page);
  if (!next) return std::nullopt;
  if (!page->UpgradesShown()) return CentreOf(page->buttonUpgrades.Get());
  engine::GameObject* elements = next->Owner().Find("AllElements");
  return CentreOf(elements ? elements->Find("ButBuy") : nullptr);
}

}  // namespace game::app
