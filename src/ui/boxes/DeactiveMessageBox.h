#pragma once
// Animation events of a message box: the last frame of the closing clip hides the box, and the
// opening clip can play the box's sound.
#include "platform/core/Component.h"

namespace game {

class DeactiveMessageBox final : public engine::Component {
  ENGINE_COMPONENT(DeactiveMessageBox)
 public:
  // Hides this object (the box).
  void DeactiveBox();
  // Plays Modules::audioShowMessage.
  void PlayAudioShow();

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&DeactiveMessageBox::DeactiveBox>("DeactiveBox");
    t.Bind<&DeactiveMessageBox::PlayAudioShow>("PlayAudioShow");
  }
};

}  // namespace game
