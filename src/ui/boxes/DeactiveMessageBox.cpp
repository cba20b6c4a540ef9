/*
 * Two stateless handlers for clip events: one switches the owning object off, the other plays a
 * sound.
 */
#include "ui/boxes/DeactiveMessageBox.h"

#include "platform/core/GameObject.h"
#include "state/Modules.h"

namespace game {

void DeactiveMessageBox::DeactiveBox() { Owner().SetActive(false); }

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }

}  // namespace game
