/*
 * Opens the character page, switches between its character and hoverboard tabs, and leads out to
 * the main page or the results. CallStart sets the labels and takes over the choices in use, then
 * opens the character tab through the same method its button uses. Each tab switch shows one
 * panel, starts loading its row and then loads the preview of the chosen item. Leaving undoes a
 * refusal still showing on a price button, using the colours CallStart stored.
 */
#include "ui/pages/PageConstructHero.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "state/AllLanguages.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageHandover.h"
#include "ui/pages/PageTabs.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/EffectUpScore.h"

namespace game {

// The names are looked up as text: ShowMessageError schedules "ResetValueOriginHero" and
// "ResetValueOriginSkis" through Invoke, so renaming a reset method means changing its string in
// both places.
void PageConstructHero::BindMethods(engine::MethodTable& t) {
  t.Bind<&PageConstructHero::CallStart>("CallStart");
  t.Bind<&PageConstructHero::ChangeAllLanguage>("ChangeAllLanguage");
  t.Bind<&PageConstructHero::ButtonBuyHeroClick>("ButtonBuyHeroClick");
  t.Bind<&PageConstructHero::ButtonBuySkisClick>("ButtonBuySkisClick");
  t.Bind<&PageConstructHero::ButtonHeroClick>("ButtonHeroClick");
  t.Bind<&PageConstructHero::ButtonSkisClick>("ButtonSkisClick");
  t.Bind<&PageConstructHero::ButtonCoinHeroClick>("ButtonCoinHeroClick");
  t.Bind<&PageConstructHero::ButtonCoinSkisClick>("ButtonCoinSkisClick");
  t.Bind<&PageConstructHero::ButtonPlayClick>("ButtonPlayClick");
  t.Bind<&PageConstructHero::ButtonGoHomeClick>("ButtonGoHomeClick");
  t.Bind<&PageConstructHero::ButtonRankClick>("ButtonRankClick");
  t.Bind<&PageConstructHero::ResetValueOriginHero>("ResetValueOriginHero");
  t.Bind<&PageConstructHero::ResetValueOriginSkis>("ResetValueOriginSkis");
}

void PageConstructHero::VisitRefs(engine::RefVisitor& v) {
  v(textKey, textCoin, textHighScore, panelBuyHero, panelBuySkis, textValueHero, textValueSkis, textNoteHero,
    textNoteSkis, contentHero, contentSkis, itemTempHero, itemTempSkis);
  v(iconHeroSale, iconSkisSale, heroChooseShow, textCharactersA, textCharactersB, textHoverboardA, textHoverboardB,
    textPlay, textHome, textRank, buttonBuyHero, buttonBuySkis, coinValueHero, coinValueSkis);
}

void PageConstructHero::CallStart() {
  ChangeAllLanguage();
  // Kept so the reset methods can put the price text back after a refusal has painted it in
  // colorError. Reading it during a refusal would store the error colour as the normal one.
  if (textValueHero) colorOriginButBuyHero = textValueHero->GetColor();
  if (textValueSkis) colorOriginButBuySkis = textValueSkis->GetColor();
  SetLabel(textKey, std::to_string(Modules::totalKey));
  SetLabel(textCoin, std::to_string(Modules::totalCoin));
  // Browsing changes these copies, and the price button acts on them; the codes in Modules change
  // only when an item is bought or chosen.
  codeHeroChoose = Modules::codeHeroUse;
  codeSkisChoose = Modules::codeSkisUse;
  if (textHighScore) {
    if (auto* effect = textHighScore->Owner().GetComponent<EffectUpScore>()) {
      // With the effect present the label starts from zero and the effect receives the unrounded
      // score; without it the rounded score appears at once.
      textHighScore->SetText("0");
      effect->StartEffect(Modules::totalScore);
    } else {
      textHighScore->SetText(std::to_string(engine::RoundToInt(Modules::totalScore)));
    }
  }
  // False keeps the button sound quiet, since the player pressed nothing.
  ButtonBuyHeroClick(false);
}

void PageConstructHero::ChangeAllLanguage() {
  SetLangText(textCharactersA, AllLanguages::heroCharacters);
  SetLangText(textCharactersB, AllLanguages::heroCharacters);
  SetLangText(textHoverboardA, AllLanguages::heroHoverboard);
  SetLangText(textHoverboardB, AllLanguages::heroHoverboard);
  SetLangText(textPlay, AllLanguages::menuPlay);
  SetLangText(textHome, AllLanguages::playGoHome);
  SetLangText(textRank, AllLanguages::menuTopRun);
}

bool PageConstructHero::SkisShown() const { return panelBuySkis && panelBuySkis->ActiveSelf(); }

// Panels and buttons all follow the one flag, so the two tabs get opposite states.
void PageConstructHero::ShowTab(bool skis) {
  SetShown(panelBuyHero, !skis);
  SetShown(panelBuySkis, skis);
  LightPageTab(buttonBuyHero, !skis);
  LightPageTab(buttonBuySkis, skis);
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
  if (playAudio) PlayButtonSound();
  ShowTab(false);
  LoadListHero();
  LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
  if (playAudio) PlayButtonSound();
  ShowTab(true);
  LoadListSkis();
  LoadSkisChoose();
}

void PageConstructHero::ButtonPlayClick() {
  PlayButtonSound();
  ReturnToMainPage(Modules::containHeroConstruct, Owner(), true, "character page");
}

void PageConstructHero::ButtonGoHomeClick() {
  PlayButtonSound();
  ReturnToMainPage(Modules::containHeroConstruct, Owner(), false, "character page");
}

void PageConstructHero::ButtonRankClick() {
  PlayButtonSound();
  HandOverPage(Modules::containAchievement, Modules::containHeroConstruct, "results");
}

void PageConstructHero::OnEnable() { BackKeyRouter::Opened(Owner()); }

void PageConstructHero::OnDisable() {
  BackKeyRouter::Closed(Owner());
  // A refusal still showing when the page goes away must not outlive the visit.
  ResetValueOriginHero();
  ResetValueOriginSkis();
  CancelInvoke();
}

void PageConstructHero::Update() {
  // The device's back key is the home button here, unless a box shown above the page takes it.
  if (BackKeyRouter::TakeBackKey(Owner())) ButtonGoHomeClick();
}

}  // namespace game
