/*
 * Forwards a row's click to the list box's object as a message carrying indexLang, or logs a
 * warning when no box is set.
 */
#include "ui/language/ButtonLanguage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/boxes/MessageListLanguage.h"

namespace game {

void ButtonLanguage::ClickButton() {
  MessageListLanguage* box = listLanguageBox.Get();
  if (!box) {
    engine::Log::Warningf("ButtonLanguage on %s has no list box to tell", Owner().Path().c_str());
    return;
  }
  box->Owner().SendMessage("ChangeLanguage", indexLang, true);
}

}  // namespace game
