/*
 * Shows an upgrade row's price and level bar, both worked out from the level in Modules at each
 * call, so LoadDataNow must run again after a level changes.
 */
#include "ui/shop/UpgradesController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "ui/shop/ShopStock.h"

namespace game {

void UpgradesController::BindMethods(engine::MethodTable& table) {
  table.Bind<&UpgradesController::LoadDataNow>("LoadDataNow");
}

void UpgradesController::Awake() {
  LoadDataNow();
  if (textNote && textNote->Owner().ActiveSelf()) textNote->Owner().SetActive(false);
}

int UpgradesController::Level() const {
  const int* level = shop::UpgradeLevel(codeItem);
  // An unknown code reads as level 0 and still shows a price.
  return level ? *level : 0;
}

int64_t UpgradesController::Price() const { return shop::UpgradePrice(Level(), maxCost); }

void UpgradesController::LoadDataNow() {
  if (textCost) textCost->SetText(std::to_string(Price()));
  // Keeps the division below from dividing by zero; with a top level of 10, level 3 fills 0.3 of
  // the bar.
  const int top = Modules::maxLevelItem > 0 ? Modules::maxLevelItem : 1;
  if (progressBox) progressBox->SetFillAmount(static_cast<float>(Level()) / static_cast<float>(top));
}

}  // namespace game
