/*
 * Writes a single-use row's total line from the live stock; TotalLine is static so that the buy
 * button can restore the same wording after a refusal.
 */
#include "ui/shop/BuyItemController.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/language/LanguageAssets.h"
#include "ui/shop/ShopStock.h"

namespace game {

void BuyItemController::BindMethods(engine::MethodTable& table) {
  table.Bind<&BuyItemController::LoadDataNow>("LoadDataNow");
}

std::string BuyItemController::TotalLine(int codeItem, int language) {
  const int* stock = shop::SingleUseStock(codeItem);
  // A null stock means the chest box, but an unknown code gets this line too.
  if (!stock) return AllLanguages::shopUseRight[language];
  return std::string(AllLanguages::shopTotal[language]) + " " + std::to_string(*stock);
}

void BuyItemController::LoadDataNow() {
  if (!textTotal) return;
  textTotal->SetFont(LanguageAssets::FontB(Modules::indexLanguage));
  textTotal->SetText(TotalLine(codeItem, Modules::indexLanguage));
}

}  // namespace game
