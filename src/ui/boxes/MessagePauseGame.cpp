/*
 * Freezes the run behind the box and gives it two ways out, resume and home. ShowMessageBox must
 * run at each opening: it alone clears closing_, which the first exit taken sets so that neither
 * exit can run again. Resuming leaves the time scale at 0 and hands the restart of time to the
 * count-down; going home restores time itself, banks the score and coins, then resets the main
 * page.
 */
#include "ui/boxes/MessagePauseGame.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/boxes/MessageTimeCount.h"
#include "ui/pages/PageMainGame.h"

namespace game {

void MessagePauseGame::ShowMessageBox() {
  closing_ = false;
  ShowShareVideoButton(butShareVideo);
  UpdateLanguages();
  engine::Engine::Get().Time().timeScale = 0;
}

void MessagePauseGame::UpdateLanguages() {
  SetLangText(textSetting, AllLanguages::playSetting);
  SetLangText(textGoHome, AllLanguages::playGoHome);
  SetLangText(textButUpVideo, AllLanguages::menuUpVideo);
}

void MessagePauseGame::ButtonCloseClick() {
  if (closing_) return;
  // Null covers both a missing count-down box and one without its MessageTimeCount; either way the
  // run must not stay frozen, so time is restarted directly below.
  auto* countDown = countTimeResume ? countTimeResume->GetComponent<MessageTimeCount>() : nullptr;
  // A count-down under way already resumes the run; a second one would outlive it.
  if (countDown && countDown->IsCounting()) return;
  closing_ = true;
  CloseMessageBox(Owner());
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!countDown) {
    engine::Log::Warning("the pause box has no count-down box; the run resumes at once");
    engine::Engine::Get().Time().timeScale = 1;
    return;
  }
  countTimeResume->SetActive(true);
  countDown->effectTimeShow = effectCount;
  countDown->StartCount();
}

void MessagePauseGame::ButtonHomeClick() {
  if (closing_) return;
  closing_ = true;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Adverts count this early end once the advert controller exists.
  engine::Engine::Get().Time().timeScale = 1;
  Modules::UpdateIndexRunTerrain();
  // Only a strictly better score is written: with a best of 500, a run of 500 saves nothing and a
  // run of 501 replaces it.
  if (Modules::scorePlayer > Modules::totalScore) {
    Modules::totalScore = Modules::scorePlayer;
    Modules::SaveScore();
  }
  // The coins are added to the total on each pass, so the closing_ check at the top is what keeps
  // a double tap from paying them twice. Score and coins are both banked before ResetGame starts
  // the page over.
  Modules::totalCoin = engine::AddClamped(Modules::totalCoin, Modules::coinPlayer);
  Modules::SaveCoin();
  Owner().SetActive(false);
  Modules::autoTapPlay = false;
  Modules::CheckShowAds();
  if (PageMainGame* page = FindPageMainGame())
    page->ResetGame();
  else
    engine::Log::Warning("no main page to return to after leaving the run");
}

void MessagePauseGame::OnEnable() { BackKeyRouter::Opened(Owner()); }

void MessagePauseGame::OnDisable() { BackKeyRouter::Closed(Owner()); }

void MessagePauseGame::Update() {
  if (!closing_ && BackKeyRouter::TakeBackKey(Owner())) ButtonCloseClick();
}

}  // namespace game
