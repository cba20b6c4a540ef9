/*
 * Shows how an online race ended and books the run when the player leaves the box. ShowMessageBox
 * reads the win flag, the bonus and its title from the effect, so those must be set before it is
 * called; StartShowMessage only fills in sample texts. ButtonOkayClick then saves score and coins
 * through Modules and sends ResetGame to the main page.
 */
#include "online/race/MessageResultOnline.h"

#include "online/race/RunEffectViewEnemy.h"
#include "platform/core/Math.h"
#include "state/AllLanguages.h"
#include "state/SignalColors.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {

void MessageResultOnline::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageResultOnline::ShowMessageBox>("ShowMessageBox");
  t.Bind<&MessageResultOnline::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageResultOnline::ButtonOkayClick>("ButtonOkayClick");
}

void MessageResultOnline::StartShowMessage() {
  SetLangText(textResult, AllLanguages::playYouWin);
  std::string title = AllLanguages::playWinXTimes[Modules::indexLanguage];
  // Only the first "?" is replaced: "Win ? times" would read "Win 30 times". A translation without
  // one is shown unchanged.
  if (const size_t mark = title.find('?'); mark != std::string::npos) title.replace(mark, 1, "30");
  if (textTitle) {
    textTitle->Owner().SetActive(true);
    textTitle->SetText(title);
  }
  if (textBonus) {
    textBonus->Owner().SetActive(true);
    textBonus->SetText(std::string("+16000 ") + AllLanguages::playCoins[Modules::indexLanguage]);
  }
  SetLangText(textButton, AllLanguages::playBonusButton);
}

void MessageResultOnline::ShowMessageBox() {
  closing_ = false;
  const RunEffectViewEnemy* shown = effect.Get();
  // Without an effect the box shows a loss and no bonus.
  const bool win = shown ? shown->mesWin : false;
  SetLangText(textResult, win ? AllLanguages::playYouWin : AllLanguages::playYouLose);
  if (engine::ui::Text* text = textResult.Get()) {
    const SignalLook look = win ? GoodSignal() : BadSignal();
    text->SetColor(look.color);
    // The mark goes in front of the text set above, so this must follow SetLangText; an empty mark
    // adds nothing.
    if (*look.mark) text->SetText(look.mark + text->GetText());
  }
  const bool bonus = shown && shown->bonusCoins >= 1 && !shown->stringTitle.empty();
  if (engine::ui::Text* title = textTitle.Get()) {
    title->Owner().SetActive(bonus);
    if (bonus) title->SetText(shown->stringTitle);
  }
  if (engine::ui::Text* coins = textBonus.Get()) {
    coins->Owner().SetActive(bonus);
    if (bonus) coins->SetText("+" + std::to_string(shown->bonusCoins) + " " + AllLanguages::playCoins[Modules::indexLanguage]);
  }
  SetLangText(textButton, AllLanguages::playBonusButton);
  Modules::PlayAudioClipFree(Modules::audioShowMessage, false);
}

void MessageResultOnline::ButtonOkayClick() {
  if (closing_) return;
  // Set before anything is booked, so a second tap cannot add the coins twice.
  closing_ = true;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // The race's run counts like any run: an advert's turn, the track's place, its best score and its coins.
  Modules::CheckShowAds();
  Modules::UpdateIndexRunTerrain();
  if (Modules::scorePlayer > Modules::totalScore) {
    Modules::totalScore = Modules::scorePlayer;
    Modules::SaveScore();
  }
  Modules::totalCoin = engine::AddClamped(Modules::totalCoin, Modules::coinPlayer);
  Modules::SaveCoin();
  // Emptied once added to the total, so the same coins are not counted again by a later booking.
  Modules::coinPlayer = 0;
  Owner().SetActive(false);
  Modules::autoTapPlay = false;
  if (engine::GameObject* page = pageMainGame.Get()) page->SendMessage("ResetGame", {}, true);
}

}  // namespace game
