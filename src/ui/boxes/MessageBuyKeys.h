#pragma once
// The box that opens when a continue finds too few keys: it shows the keys needed and owned.
// "Apply" tries the continue again; with the keys still short it opens the free-key box, whose paid
// reward brings the continue offer back with its time left (closed unpaid, the run ends).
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
  // Opens the free-key box on behalf of the waiting continue offer; false when there is none.
  bool OpenFreeKey();
  bool live_ = false;  // opened and not yet answered
};

}  // namespace game
