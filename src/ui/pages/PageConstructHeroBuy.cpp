// The price button: choosing an owned item, buying one with coins, and the refusal when the
// coins are short.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "state/AllLanguages.h"
#include "state/RunStats.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/pages/PageConstructHeroParts.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

using heroparts::InList;

constexpr float kErrorSeconds = 1;
// The price button's face while it refuses: dark, so the red words read on it.
constexpr engine::Color kRefusingFace{0.1f, 0.08f, 0.12f, 1};

engine::ui::Image* ButtonFace(const PageConstructHero::TextRef& text) {
  engine::GameObject* button = text ? text->Owner().Parent() : nullptr;
  return button ? button->GetComponent<engine::ui::Image>() : nullptr;
}

struct Sale {
  std::vector<std::string>& unlocked;
  void (*saveUnlocked)();
  std::string& inUse;
  void (*saveInUse)();
  const char* purchaseKind;
};

// Owned: chosen for free. Otherwise bought when the coins reach the price. The list and the choice
// are saved before the coins, so a launch cut off between the saves finds the item bought and the
// coins still there, never the coins gone and nothing for them. False when the coins are short.
bool BuyOrChoose(const Sale& sale, const std::string& code, float cost) {
  if (!InList(sale.unlocked, code)) {
    // The price is the item's own number; the button's text only shows it.
    const long long price = std::max(0LL, std::llround(cost));
    if (Modules::totalCoin < price) return false;
    sale.unlocked.push_back(code);
    sale.saveUnlocked();
    sale.inUse = code;
    sale.saveInUse();
    Modules::totalCoin -= static_cast<int>(price);
    Modules::SaveCoin();
    ++Stats().purchases[sale.purchaseKind];
  } else {
    sale.inUse = code;
    sale.saveInUse();
  }
  return true;
}

}  // namespace

void PageConstructHero::ButtonCoinHeroClick() {
  if (showErrorHero) return;
  PlayButtonSound();
  HeroController* hero = HeroTemplate(codeHeroChoose);
  if (!hero) return;
  const Sale sale{Modules::listHeroUnlock, &Modules::SaveListHeroUnlock, Modules::codeHeroUse,
                  &Modules::SaveBodyHero, kHeroPurchaseKinds[0]};
  if (!BuyOrChoose(sale, codeHeroChoose, hero->costHero)) {
    ShowMessageError(textValueHero, coinValueHero, showErrorHero, AllLanguages::heroNotEnough[Modules::indexLanguage],
                     "ResetValueOriginHero", faceHero_);
    return;
  }
  SetLabel(textCoin, std::to_string(Modules::totalCoin));
  ShowPrice(textValueHero, coinValueHero, hero->costHero, true, true, valueOriginButBuyHero);
  // Leaving the page rebuilds the menu around the new choice.
  Modules::statusGame = StatusGame::over;
}

void PageConstructHero::ButtonCoinSkisClick() {
  if (showErrorSkis) return;
  PlayButtonSound();
  SkisController* skis = SkisTemplate(codeSkisChoose);
  if (!skis) return;
  const Sale sale{Modules::listSkisUnlock, &Modules::SaveListSkisUnlock, Modules::codeSkisUse,
                  &Modules::SaveSkisHero, kHeroPurchaseKinds[1]};
  if (!BuyOrChoose(sale, codeSkisChoose, skis->costSkis)) {
    ShowMessageError(textValueSkis, coinValueSkis, showErrorSkis, AllLanguages::heroNotEnough[Modules::indexLanguage],
                     "ResetValueOriginSkis", faceSkis_);
    return;
  }
  SetLabel(textCoin, std::to_string(Modules::totalCoin));
  ShowPrice(textValueSkis, coinValueSkis, skis->costSkis, true, true, valueOriginButBuySkis);
  Modules::statusGame = StatusGame::over;
}

void PageConstructHero::ShowMessageError(const TextRef& text, const ObjectRef& coin, bool& showing,
                                         const char* textError, const char* resetMethod, engine::Color& face) {
  showing = true;
  if (engine::ui::Image* image = ButtonFace(text)) {
    face = image->GetColor();
    image->SetColor(kRefusingFace);
  }
  ShowCoin(text, coin, false);
  if (text) {
    text->SetText(textError);
    text->SetColor(colorError);
  }
  Invoke(resetMethod, kErrorSeconds);
}

void PageConstructHero::ResetValueOriginHero() {
  if (!showErrorHero) return;
  showErrorHero = false;
  if (engine::ui::Image* image = ButtonFace(textValueHero)) image->SetColor(faceHero_);
  ShowCoin(textValueHero, coinValueHero, !InList(Modules::listHeroUnlock, codeHeroChoose));
  if (!textValueHero) return;
  textValueHero->SetText(valueOriginButBuyHero);
  textValueHero->SetColor(colorOriginButBuyHero);
}

void PageConstructHero::ResetValueOriginSkis() {
  if (!showErrorSkis) return;
  showErrorSkis = false;
  if (engine::ui::Image* image = ButtonFace(textValueSkis)) image->SetColor(faceSkis_);
  ShowCoin(textValueSkis, coinValueSkis, !InList(Modules::listSkisUnlock, codeSkisChoose));
  if (!textValueSkis) return;
  textValueSkis->SetText(valueOriginButBuySkis);
  textValueSkis->SetColor(colorOriginButBuySkis);
}

}  // namespace game
