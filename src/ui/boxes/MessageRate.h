#pragma once
// The rating request: a title, a note and a button that opens this game's page in the
// application store and remembers that the player went there, so the menu never asks again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class MessageRate final : public engine::Component {
  ENGINE_COMPONENT(MessageRate)
 public:
  engine::Ref<engine::ui::Text> textTitle, textNote, textButton;

  // Relabels the box in the current language.
  void StartShowMessage();
  // Opens the store page, sets and saves clickRate, closes the box.
  void ButtonRateClick();
  // Fires "TriClose" (its closing clip hides the box) and plays the button sound.
  void ButtonCloseClick();

  void OnEnable() override;
  void OnDisable() override;
  // The back key acts as the close button while the box is the topmost one shown.
  void Update() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&MessageRate::StartShowMessage>("StartShowMessage");
    t.Bind<&MessageRate::ButtonRateClick>("ButtonRateClick");
    t.Bind<&MessageRate::ButtonCloseClick>("ButtonCloseClick");
  }
  void VisitRefs(engine::RefVisitor& v) override { v(textTitle, textNote, textButton); }

 private:
  bool closing_ = false;
};

}  // namespace game
