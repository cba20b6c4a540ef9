#include "ui/boxes/MessageSaveMe.h"

#include <string>

#include "platform/core/Log.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/DeclinedContinue.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {

void MessageSaveMe::StartShowMessage() {
  totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
  tunTime = 0;
  ResumeShowMessage();
}

void MessageSaveMe::ResumeShowMessage() {
  ShowShareVideoButton(butShareVideo);
  SetLangText(textSaveMe, AllLanguages::playSaveMe);
  SetLangText(textButUpVideo, AllLanguages::menuUpVideo);
  if (engine::ui::Text* total = totalTextKey.Get()) total->SetText(std::to_string(Modules::totalKey));
  if (engine::ui::Text* price = textKey.Get()) price->SetText(std::to_string(Modules::ContinueCost()));
  if (engine::ui::Image* ring = iconCooldown.Get())
    ring->SetFillAmount(totalTime > 0 ? 1 - static_cast<float>(tunTime) / static_cast<float>(totalTime) : 1);
  mesShow = true;
  if (!Owner().ActiveSelf()) OpenMessageBox(&Owner());
}

void MessageSaveMe::FixedUpdate() {
  // The offer's time stands while an advert covers it.
  if (!mesShow || HouseAdverts::AnyShowing()) return;
  if (tunTime < totalTime) {
    ++tunTime;
    if (engine::ui::Image* ring = iconCooldown.Get())
      ring->SetFillAmount(1 - static_cast<float>(tunTime) / static_cast<float>(totalTime));
    return;
  }
  mesShow = false;
  EndRunAfterDeclinedContinue();
  Owner().SetActive(false);
}

void MessageSaveMe::ButtonSaveMeClick() {
  if (!mesShow) return;
  mesShow = false;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!Modules::HandleReborn()) {
    if (engine::GameObject* buyKeys = Modules::mesNotEnoughKey.Get()) {
      OpenMessageBox(buyKeys);
      buyKeys->SendMessage("StartShowMessage");
    } else {
      // With nowhere to buy keys the declined offer is the end of the run.
      engine::Log::Warning("no buy-keys box is published; the run ends");
      EndRunAfterDeclinedContinue();
    }
  }
  CloseMessageBox(Owner());
}

void MessageSaveMe::PanelOutsideClick() {
  if (!mesShow) return;
  mesShow = false;
  EndRunAfterDeclinedContinue();
  Owner().SetActive(false);
}

// The back key is no choice here (a slip would lose the run): the box, on top, only keeps the
// press from the screens under it.
void MessageSaveMe::OnEnable() { BackKeyRouter::Opened(Owner()); }

void MessageSaveMe::OnDisable() {
  BackKeyRouter::Closed(Owner());
  // A box hidden from outside (the page's reset) leaves no offer running.
  mesShow = false;
}

}  // namespace game
