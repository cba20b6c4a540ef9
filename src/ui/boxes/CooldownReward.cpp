/*
 * Drives a claim box from one saved time. While the box shows, a repeating call turns the seconds
 * since the last claim into a fill ratio, and at 1 the view button unlocks. A click saves a new
 * claim time, then requests the video, whose callback pays the reward. The subclasses supply only
 * the texts, the name of the saved time and the reward. Hiding the object is the end of an
 * opening: OnDisable stops the timer and tells a waiting opener whether a reward was paid.
 */
#include "ui/boxes/CooldownReward.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageMainGame.h"

namespace game {

CooldownReward::Kind CooldownKey::Reward() const {
  return {&AllLanguages::menuGetKeys, &AllLanguages::menuNoteKeys, "GetKey", "Key"};
}

CooldownReward::Kind CooldownSkis::Reward() const {
  return {&AllLanguages::menuGetHoverboard, &AllLanguages::menuNoteHoverboard, "GetSkis", "Skis"};
}

void CooldownReward::ShowMessageBox() {
  closing_ = false;
  const Kind kind = Reward();
  SetLangText(textTitle, *kind.title);
  SetLangText(textInfo, *kind.note, FontFace::B);
  // The bar's last fill decides the status until UpdateTime reads the saved time; without a bar
  // the box shows as still waiting.
  ShowStatus(runProgress && runProgress->FillAmount() >= 1);
}

void CooldownReward::ShowStatus(bool ready) {
  SetLangText(textStatus, ready ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait);
  // A finished cool-down is not enough: with no video request set, the button stays locked.
  if (buttonView) buttonView->SetInteractable(ready && requestRewardBasedVideo);
}

void CooldownReward::UpdateTime() {
  const Kind kind = Reward();
  engine::Engine& engine = engine::Engine::Get();
  const long long elapsed = engine::LocalDateTime::SecondsBetween(Modules::LoadOldDateTime(kind.savedName),
                                                                  engine.GetClock().Now());
  if (elapsed < 0) {
    // The device clock went back before the claim: the cool-down starts again from now.
    Modules::SaveNewDateTime(kind.savedName);
    allowClick = false;
    ButtonCloseClick();
    return;
  }
  // With 15 seconds to wait, 6 elapsed give 0.4 and the button stays locked, while 30 give 2,
  // which unlocks it and is capped to a full bar. A cool-down of zero or less counts as over and
  // avoids the division.
  const float ratio = secondsCooldown > 0 ? static_cast<float>(elapsed) / static_cast<float>(secondsCooldown) : 1;
  allowClick = ratio >= 1;
  ShowStatus(allowClick);
  if (runProgress) runProgress->SetFillAmount(std::min(ratio, 1.0f));
}

void CooldownReward::ButtonViewAdsClick() {
  if (!allowClick || closing_) return;
  if (!requestRewardBasedVideo) {
    engine::Log::Info("no rewarded video can be shown here; no reward is given");
    return;
  }
  // Taken once: the next claim waits for the whole cool-down, so a second tap starts nothing.
  allowClick = false;
  ShowStatus(false);
  const Kind kind = Reward();
  // Saved before the video is requested, so a video that is not watched to its reward still costs
  // the whole cool-down.
  Modules::SaveNewDateTime(kind.savedName);
  if (runProgress) runProgress->SetFillAmount(0);
  Modules::itemBonusViewAds = kind.reward;
  // The answer may come after the box is gone, so the callback holds a Ref and checks it instead
  // of using this directly.
  engine::Ref<CooldownReward> self(this);
  requestRewardBasedVideo(true, [self](bool watched) {
    if (CooldownReward* box = self.Get()) box->CallReward(watched);
  });
}

void CooldownReward::CallReward(bool obj) {
  // Nothing is paid or closed here; the box stays open with its cool-down already running again.
  if (!obj) return;
  // This box's own reward, whatever another offer wrote meanwhile.
  const Kind kind = Reward();
  Modules::itemBonusViewAds = kind.reward;
  Modules::RewardKeysSkis(engine::Engine::Get().Rand());
  ++Stats().rewardsPaid[kind.reward];
  if (textNumMenu)
    textNumMenu->SetText(std::to_string(std::string_view(kind.reward) == "Key" ? Modules::totalKey : Modules::totalSkis));
  if (PageMainGame* page = FindPageMainGame()) {
    page->UpdateNewTotalKey();
    page->UpdateNewTotalSkis();
    page->UpdateKeys();
  }
  // Must be set before the close below, because OnDisable passes this flag to closedOnce.
  paid_ = true;
  if (closedOnce && Owner().ActiveInHierarchy()) ButtonCloseClick();
}

void CooldownReward::ButtonCloseClick() {
  if (closing_) return;
  // Blocks a second close, the view button and the back key while the closing clip plays.
  closing_ = true;
  CancelInvoke("UpdateTime");
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && animator->Controller())
    animator->SetTrigger("TriClose");
  else
    Owner().SetActive(false);
}

void CooldownReward::OnEnable() {
  closing_ = false;
  paid_ = false;
  BackKeyRouter::Opened(Owner());
  // The waiting time is read at once, then every second while the box shows.
  CancelInvoke("UpdateTime");
  InvokeRepeating("UpdateTime", 0, 1);
}

void CooldownReward::OnDisable() {
  CancelInvoke("UpdateTime");
  BackKeyRouter::Closed(Owner());
  // The callback is emptied before it is called, so it is told once, and a new one set from inside
  // the call is kept.
  if (auto told = std::exchange(closedOnce, nullptr)) told(paid_);
}

void CooldownReward::Update() {
  // closing_ is tested first, so a box already on its way out does not use up the press.
  if (!closing_ && BackKeyRouter::TakeBackKey(Owner())) ButtonCloseClick();
}

}  // namespace game
