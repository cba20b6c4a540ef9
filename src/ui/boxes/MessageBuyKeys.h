#pragma once
// The box that opens when a continue finds too few keys: it shows the keys needed and owned.
// "Apply" tries the continue again (the run goes on, or ends when the keys are still short);
// "Cancel" ends the run. Only the first choice of one opening counts.
#include "platform/core/Component.h"

namespace game {

class MessageBuyKeys final : public engine::Component {
  ENGINE_COMPONENT(MessageBuyKeys)
 public:
  void StartShowMessage();
  void ButtonApply();
  void ButtonCancel();

  void OnEnable() override;
  void OnDisable() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&MessageBuyKeys::StartShowMessage>("StartShowMessage");
    t.Bind<&MessageBuyKeys::ButtonApply>("ButtonApply");
    t.Bind<&MessageBuyKeys::ButtonCancel>("ButtonCancel");
  }

 private:
  bool live_ = false;  // opened and not yet answered
};

}  // namespace game
