/*
 * Lets one opening of the box end the run only once: enabling sets live_, and the first close
 * drops it, so a second tap does nothing.
 */
#include "ui/boxes/MessageBonusFirst.h"

#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"

namespace game {

void MessageBonusFirst::ButtonCloseBox() {
  if (!live_) return;
  live_ = false;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  Owner().SetActive(false);
  Modules::HandleGameOver();
}

void MessageBonusFirst::OnEnable() {
  live_ = true;
  // Nothing here asks for the back key; registering only keeps the press from receivers opened
  // earlier.
  BackKeyRouter::Opened(Owner());
}

void MessageBonusFirst::OnDisable() {
  BackKeyRouter::Closed(Owner());
  live_ = false;
}

}  // namespace game
