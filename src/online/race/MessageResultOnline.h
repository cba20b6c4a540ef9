#pragma once
// The race's result box: "YOU WIN" or "YOU LOSE", a milestone's title and coins when one was
// reached, and the button that takes the player back to the main page.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class RunEffectViewEnemy;

class MessageResultOnline final : public engine::Component {
  ENGINE_COMPONENT(MessageResultOnline)
 public:
  engine::Ref<engine::ui::Text> textResult, textTitle, textBonus, textButton;
  engine::Ref<RunEffectViewEnemy> effect;
  // The main page, reset when the box is left.
  ObjectRef pageMainGame;

  void ShowMessageBox();
  // Relabels the box in the current language, as a win with a milestone shows it.
  void StartShowMessage();
  void ButtonOkayClick();

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override { v(textResult, textTitle, textBonus, textButton, effect, pageMainGame); }

 private:
  bool closing_ = false;
};

}  // namespace game
