#include "ui/shop/ButtonUpgradesItem.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"
#include "ui/shop/ShopStock.h"
#include "ui/shop/UpgradesController.h"

namespace game {

void ButtonUpgradesItem::BindMethods(engine::MethodTable& table) {
  table.Bind<&ButtonUpgradesItem::ButtonClick>("ButtonClick");
  table.Bind<&ButtonUpgradesItem::ReturnValueTotal>("ReturnValueTotal");
}

void ButtonUpgradesItem::Start() {
  if (textNote) originColorNote = textNote->GetColor();
}

UpgradesController* ButtonUpgradesItem::Row() const {
  engine::GameObject* parent = Owner().Parent();
  engine::GameObject* row = parent ? parent->Parent() : nullptr;
  return row ? row->GetComponent<UpgradesController>() : nullptr;
}

void ButtonUpgradesItem::ButtonClick() {
  const int language = Modules::indexLanguage;
  if (textNote) textNote->SetFont(LanguageAssets::FontB(language));
  Modules::PlayAudioClipFree(Modules::audioButton, false);

  UpgradesController* row = Row();
  int* level = shop::UpgradeLevel(codeItem);
  if (!row || !level) {
    engine::Log::Errorf("upgrade button %d has no row display or no such upgrade; nothing is sold", codeItem);
    return;
  }
  // The price is the row's number, the one its cost text shows.
  const int64_t price = row->Price();
  if (Modules::totalCoin < price) {
    ShowError(AllLanguages::shopNotEnough[language]);
    return;
  }
  if (*level >= Modules::maxLevelItem) {
    ShowError(AllLanguages::shopMaxLevel[language]);
    return;
  }
  // The level is saved before the coins it costs: a launch cut off between the two saves finds the
  // level bought and the coins still there, never the coins gone and no level.
  *level += 1;
  shop::SaveUpgradeLevel(codeItem);
  Modules::totalCoin -= static_cast<int>(price);
  Modules::SaveCoin();
  if (textCoin) textCoin->SetText(std::to_string(Modules::totalCoin));
  shop::CountUpgradePurchase(codeItem);
  row->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const char* message) {
  if (progressBox && progressBox->ActiveSelf()) progressBox->SetActive(false);
  if (textNote) {
    textNote->SetText(message);
    textNote->SetColor(colorError);
    if (!textNote->Owner().ActiveSelf()) textNote->Owner().SetActive(true);
  }
  // A second refusal within the second starts the second afresh.
  CancelInvoke("ReturnValueTotal");
  Invoke("ReturnValueTotal", kNoteSeconds);
}

void ButtonUpgradesItem::ReturnValueTotal() {
  if (progressBox && !progressBox->ActiveSelf()) progressBox->SetActive(true);
  if (textNote) {
    textNote->SetText("");
    textNote->SetColor(originColorNote);
    if (textNote->Owner().ActiveSelf()) textNote->Owner().SetActive(false);
  }
}

}  // namespace game
