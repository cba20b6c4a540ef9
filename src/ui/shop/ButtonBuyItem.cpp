/*
 * Sells one unit of a shop item for coins. ButtonClick first checks the coins, then either opens a
 * chest box at once or adds one to a stock kept in Modules. Both sales end in ShowCoins, which
 * saves and redraws the coins, and in ReturnValueTotal, which redraws the note. Refusals go
 * through ShowError, which borrows the same note and schedules ReturnValueTotal to give it back.
 */
#include "ui/shop/ButtonBuyItem.h"

#include <string>

#include "platform/core/GameObject.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageHandover.h"
#include "ui/pages/PageOpenMysteryBox.h"
#include "ui/shop/BuyItemController.h"
#include "ui/shop/ShopStock.h"

namespace game {

// ReturnValueTotal is bound under the same string that Invoke and CancelInvoke use below, so the
// two must change together.
void ButtonBuyItem::BindMethods(engine::MethodTable& table) {
  table.Bind<&ButtonBuyItem::ButtonClick>("ButtonClick");
  table.Bind<&ButtonBuyItem::ReturnValueTotal>("ReturnValueTotal");
}

void ButtonBuyItem::Start() {
  // Taken before a refusal recolours the note, so ReturnValueTotal has a colour to go back to.
  if (textNote) originColorNote = textNote->GetColor();
}

void ButtonBuyItem::SetPrice(int value) {
  price = value;
  if (textCost) textCost->SetText(std::to_string(value));
}

void ButtonBuyItem::ShowCoins() {
  Modules::SaveCoin();
  if (textCoin) textCoin->SetText(std::to_string(Modules::totalCoin));
}

void ButtonBuyItem::ButtonClick() {
  const int language = Modules::indexLanguage;
  if (textNote) textNote->SetFont(LanguageAssets::FontB(language));
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Having exactly the price is enough: 500 coins at a price of 500 leave 0.
  if (Modules::totalCoin < price) {
    ShowError(AllLanguages::shopNotEnough[language]);
    return;
  }
  // The chest box has to be handled before the stock lookup, which answers null for it and would
  // end the click without a sale.
  if (codeItem == shop::kChestBox) {
    Modules::totalCoin -= price;
    ShowCoins();
    shop::CountItemPurchase(codeItem);
    CancelInvoke("ReturnValueTotal");
    ReturnValueTotal();
    Modules::nextPageOpenBox = kNextPageShop;
    HandOverPage(Modules::containOpenBox, Modules::containShopItem, "mystery-box");
    return;
  }
  int* stock = shop::SingleUseStock(codeItem);
  if (!stock) return;  // a row with no such item sells nothing
  if (*stock >= shop::SingleUseLimit(codeItem)) {
    ShowError(AllLanguages::shopMaxNumber[language]);
    return;
  }
  // The stock is saved before the coins, as the upgrades are.
  *stock += 1;
  shop::SaveSingleUse(codeItem);
  Modules::totalCoin -= price;
  ShowCoins();
  shop::CountItemPurchase(codeItem);
  // A purchase during a refusal's second shows the new total at once.
  CancelInvoke("ReturnValueTotal");
  ReturnValueTotal();
}

void ButtonBuyItem::ShowError(const char* message) {
  if (textNote) {
    textNote->SetText(message);
    textNote->SetColor(colorNotCoin);
  }
  // Dropping the pending call gives a second refusal its full time: with refusals at 0 and 0.6
  // seconds, the note resets at 1.6, not at 1.
  CancelInvoke("ReturnValueTotal");
  Invoke("ReturnValueTotal", kNoteSeconds);
}

void ButtonBuyItem::ReturnValueTotal() {
  if (!textNote) return;
  textNote->SetText(BuyItemController::TotalLine(codeItem, Modules::indexLanguage));
  textNote->SetColor(originColorNote);
}

}  // namespace game
