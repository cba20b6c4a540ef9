#include "ui/boxes/MessageBuyKeys.h"

#include <climits>

#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/CooldownReward.h"
#include "ui/boxes/DeclinedContinue.h"
#include "ui/boxes/MessageSaveMe.h"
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
  // Nothing adds keys while this box waits, so a retry alone always fails: Apply fetches the free
  // key, and the continue offer comes back with its time left once it is paid.
  if (OpenFreeKey()) {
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

bool MessageBuyKeys::OpenFreeKey() {
  PageMainGame* page = FindPageMainGame();
  engine::GameObject* keysBox = page ? page->getKeysBox.Get() : nullptr;
  auto* freeKey = keysBox ? keysBox->GetComponent<CooldownKey>() : nullptr;
  auto* offer = page && page->mesSaveMeBox ? page->mesSaveMeBox->GetComponent<MessageSaveMe>() : nullptr;
  if (!freeKey || !offer || !freeKey->requestRewardBasedVideo) return false;
  engine::Ref<MessageSaveMe> offerRef(offer);
  freeKey->closedOnce = [offerRef](bool paid) {
    MessageSaveMe* back = offerRef.Get();
    if (paid && back) {
      back->ResumeShowMessage();
      return;
    }
    EndRunAfterDeclinedContinue();
  };
  page->ButtonKeyMenuClick();
  return true;
}

// No back key here: the box, on top, only keeps the press from the screens under it.
void MessageBuyKeys::OnEnable() { BackKeyRouter::Opened(Owner()); }

void MessageBuyKeys::OnDisable() {
  BackKeyRouter::Closed(Owner());
  live_ = false;
}

}  // namespace game
