#include "ui/boxes/MessageBuyKeys.h"

#include <climits>

#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/DeclinedContinue.h"
#include "ui/pages/PageMainGame.h"

namespace game {

void MessageBuyKeys::StartShowMessage() {
  live_ = true;
  if (PageMainGame* page = FindPageMainGame()) {
    const long long cost = Modules::ContinueCost();
    page->UpdateNeedKeys(cost > INT_MAX ? INT_MAX : static_cast<int>(cost));
    page->UpdateKeys();
  }
}

void MessageBuyKeys::ButtonApply() {
  if (!live_) return;
  live_ = false;
  if (Modules::HandleReborn()) {
    Owner().SetActive(false);
    return;
  }
  EndRunAfterDeclinedContinue();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  Owner().SetActive(false);
}

void MessageBuyKeys::ButtonCancel() {
  if (!live_) return;
  live_ = false;
  EndRunAfterDeclinedContinue();
  Owner().SetActive(false);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// No back key here: the box, on top, only keeps the press from the screens under it.
void MessageBuyKeys::OnEnable() { BackKeyRouter::Opened(Owner()); }

void MessageBuyKeys::OnDisable() {
  BackKeyRouter::Closed(Owner());
  live_ = false;
}

}  // namespace game
