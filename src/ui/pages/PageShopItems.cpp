/*
 * Fills the shop page and handles its buttons. CallStart writes the texts, totals and item rows
 * and then settles which of the two tabs is open; ChangeAllLanguage can also run alone to redo the
 * texts. Both tab buttons go through ShowTab, while the play, home and rank buttons leave the
 * page. Totals and language are read from Modules at each refresh, so whoever changes them has to
 * call the matching update method afterwards.
 */
#include "ui/pages/PageShopItems.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "state/AllLanguages.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageHandover.h"
#include "ui/pages/PageTabs.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"
#include "ui/shop/BuyItemController.h"
#include "ui/shop/UpgradesController.h"
#include "ui/widgets/EffectUpScore.h"

namespace game {
namespace {

// Unlike SetLabel this sets the font too, for texts put together here that SetLangText cannot take
// from a single language table.
void Label(const PageShopItems::TextRef& text, engine::text::Font* font, std::string_view value) {
  if (!text) return;
  text->SetFont(font);
  text->SetText(value);
}

}  // namespace

void PageShopItems::BindMethods(engine::MethodTable& t) {
  t.Bind<&PageShopItems::CallStart>("CallStart");
  t.Bind<&PageShopItems::ChangeAllLanguage>("ChangeAllLanguage");
  t.Bind<&PageShopItems::UpdateCoins>("UpdateCoins");
  t.Bind<&PageShopItems::UpdateKeys>("UpdateKeys");
  t.Bind<&PageShopItems::ButtonBuyItemClick>("ButtonBuyItemClick");
  t.Bind<&PageShopItems::ButtonUpgradesClick>("ButtonUpgradesClick");
  t.Bind<&PageShopItems::ButtonPlayClick>("ButtonPlayClick");
  t.Bind<&PageShopItems::ButtonGoHomeClick>("ButtonGoHomeClick");
  t.Bind<&PageShopItems::ButtonRankClick>("ButtonRankClick");
}

// References are listed by hand, so a new reference field has to be added here as well; lists are
// walked entry by entry.
void PageShopItems::VisitRefs(engine::RefVisitor& v) {
  v(textKey, textCoin, textHighScore, panelBuyItem, panelUpgrades, textBuyItemA, textBuyItemB, textUpgradeA,
    textUpgradeB, textSingleUse, textPlay, textHome, textRank, buttonBuyItem, buttonUpgrades);
  v(textHoverboard, textChestBox, textHeadStart, textScoreBooster, textJetpack, textSuperSneaker, textMagnet,
    textMultiplier, textHoverbike, textHoverboardU);
  v(textHoverboardNote, textChestBoxNote, textHeadStartNote, textScoreBoosterNote, textJetpackNote,
    textSuperSneakerNote, textMagnetNote, textMultiplierNote, textHoverbikeNote, textHoverboardUNote);
  for (TextRef& text : textBuy) v(text);
  for (auto& row : listSingleItems) v(row);
  for (auto& row : listUpgradeItems) v(row);
}

void PageShopItems::CallStart() {
  ChangeAllLanguage();
  UpdateCoins();
  UpdateKeys();
  // Only the upgrade rows are loaded here, because ChangeAllLanguage has already loaded the
  // single-use rows.
  for (auto& row : listUpgradeItems)
    if (row) row->LoadDataNow();
  if (textHighScore) {
    if (auto* effect = textHighScore->Owner().GetComponent<EffectUpScore>()) {
      // The label is set to zero before the effect gets the total, so the old score is not left
      // standing when the effect starts. Without the effect the rounded total is written directly.
      textHighScore->SetText("0");
      effect->StartEffect(Modules::totalScore);
    } else {
      textHighScore->SetText(std::to_string(engine::RoundToInt(Modules::totalScore)));
    }
  }
  // Keeps the tab that was open before. If the upgrades panel is missing or off, this gives the
  // buy tab, and the call also brings panels and tab buttons into line with each other.
  ShowTab(UpgradesShown());
}

void PageShopItems::ChangeAllLanguage() {
  const int language = Modules::indexLanguage;
  engine::text::Font* b = LanguageAssets::FontB(language);
  SetLangText(textBuyItemA, AllLanguages::shopBuyItem);
  SetLangText(textBuyItemB, AllLanguages::shopBuyItem);
  SetLangText(textUpgradeA, AllLanguages::shopUpgrades);
  SetLangText(textUpgradeB, AllLanguages::shopUpgrades);
  SetLangText(textSingleUse, AllLanguages::shopSingleUse);
  SetLangText(textPlay, AllLanguages::menuPlay);
  SetLangText(textHome, AllLanguages::playGoHome);
  SetLangText(textRank, AllLanguages::menuTopRun);
  for (TextRef& text : textBuy) SetLangText(text, AllLanguages::shopButtonBuy);

  SetLangText(textHoverboard, AllLanguages::shopHoverboard);
  // The notes under the item names use font face B; the names leave the face at its default.
  SetLangText(textHoverboardNote, AllLanguages::shopDetailHoverboard, FontFace::B);
  SetLangText(textChestBox, AllLanguages::shopChestBox);
  SetLangText(textChestBoxNote, AllLanguages::shopDetailChestbox, FontFace::B);
  SetLangText(textHeadStart, AllLanguages::shopHeadStart);
  SetLangText(textHeadStartNote, AllLanguages::shopDetailHeadstart, FontFace::B);
  SetLangText(textScoreBooster, AllLanguages::shopScoreBooster);
  SetLangText(textScoreBoosterNote, AllLanguages::shopDetailScoreBooster, FontFace::B);

  // An upgrade note is the shared phrase, one space and the item's name, in that fixed order for
  // every language. For the jetpack row that is shopDetailUpgrades, a space, then shopJetpack.
  const std::string increase = std::string(AllLanguages::shopDetailUpgrades[language]) + " ";
  // The entries hold references to the page's own label fields and to the language tables, so
  // nothing is copied. A new upgrade row needs one more entry to get both its name and its note.
  const struct {
    TextRef& name;
    TextRef& note;
    const LangText& key;
  } upgrades[] = {{textJetpack, textJetpackNote, AllLanguages::shopJetpack},
                  {textSuperSneaker, textSuperSneakerNote, AllLanguages::shopSneaker},
                  {textMagnet, textMagnetNote, AllLanguages::shopCoinMagnet},
                  {textMultiplier, textMultiplierNote, AllLanguages::shop2xMultiplier},
                  {textHoverbike, textHoverbikeNote, AllLanguages::shopHoverbike},
                  {textHoverboardU, textHoverboardUNote, AllLanguages::shopHoverboard}};
  for (const auto& upgrade : upgrades) {
    SetLangText(upgrade.name, upgrade.key);
    Label(upgrade.note, b, increase + upgrade.key[language]);
  }
  // The single-use rows reload with every language change, not just when the page opens.
  for (auto& row : listSingleItems)
    if (row) row->LoadDataNow();
}

void PageShopItems::UpdateCoins() { SetLabel(textCoin, std::to_string(Modules::totalCoin)); }
void PageShopItems::UpdateKeys() { SetLabel(textKey, std::to_string(Modules::totalKey)); }

// A missing panel counts as not shown, which makes the buy tab the fallback.
bool PageShopItems::UpgradesShown() const { return panelUpgrades && panelUpgrades->ActiveSelf(); }

// The single place that switches tabs: one flag drives both panels and both buttons, so exactly
// one side is meant to be on at a time.
void PageShopItems::ShowTab(bool upgrades) {
  SetShown(panelBuyItem, !upgrades);
  SetShown(panelUpgrades, upgrades);
  LightPageTab(buttonBuyItem, !upgrades);
  LightPageTab(buttonUpgrades, upgrades);
}

void PageShopItems::ButtonBuyItemClick() {
  PlayButtonSound();
  ShowTab(false);
}

void PageShopItems::ButtonUpgradesClick() {
  PlayButtonSound();
  ShowTab(true);
}

// Differs from the home button in its sound and in the flag handed to ReturnToMainPage, which is
// true here and false there.
void PageShopItems::ButtonPlayClick() {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  ReturnToMainPage(Modules::containShopItem, Owner(), true, "shop");
}

void PageShopItems::ButtonGoHomeClick() {
  PlayButtonSound();
  ReturnToMainPage(Modules::containShopItem, Owner(), false, "shop");
}

void PageShopItems::ButtonRankClick() {
  PlayButtonSound();
  // The page to open comes first and the one being left second; swapping them would reverse the
  // move.
  HandOverPage(Modules::containAchievement, Modules::containShopItem, "results");
}

// Paired with OnDisable, so the router is told both when this page appears and when it goes.
// Update relies on this when it asks the router for the back key.
void PageShopItems::OnEnable() { BackKeyRouter::Opened(Owner()); }

void PageShopItems::OnDisable() { BackKeyRouter::Closed(Owner()); }

void PageShopItems::Update() {
  // The device's back key is the home button here, unless a box shown above the page takes it.
  if (BackKeyRouter::TakeBackKey(Owner())) ButtonGoHomeClick();
}

}  // namespace game
