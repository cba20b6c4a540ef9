#include "ui/boxes/MessageRate.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/StateSettings.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/widgets/OutsideLinks.h"

namespace game {
namespace {

}  // namespace

void MessageRate::StartShowMessage() {
  closing_ = false;
  SetLangText(textTitle, AllLanguages::menuRate);
  SetLangText(textNote, AllLanguages::menuNoteRate, FontFace::B);
  SetLangText(textButton, AllLanguages::menuButtonRate);
}

void MessageRate::ButtonRateClick() {
  if (closing_) return;  // one visit per opening, however fast the taps come
  OpenOutsideAddress(StoreDetailsAddress(StateSettings()), "application-store", kSettingStoreLink);
  Modules::clickRate = 1;
  Modules::SaveRateGame();
  ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
  if (closing_) return;
  closing_ = true;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && animator->Controller())
    animator->SetTrigger("TriClose");
  else
    Owner().SetActive(false);  // nothing else would hide a box without its closing clip
}

void MessageRate::OnEnable() {
  closing_ = false;
  BackKeyRouter::Opened(Owner());
}

void MessageRate::OnDisable() { BackKeyRouter::Closed(Owner()); }

void MessageRate::Update() {
  // The main page gives up its back key while a box is shown: here it closes the box.
  if (!closing_ && BackKeyRouter::TakeBackKey(Owner())) ButtonCloseClick();
}

}  // namespace game
