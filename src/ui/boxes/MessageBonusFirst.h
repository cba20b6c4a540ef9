#pragma once
// The first-run gift box (5000 coins and a hoverboard, given as it opens): closing it ends the
// run. Its texts are the main page's (relabelled with the page).
#include "platform/core/Component.h"

namespace game {

class MessageBonusFirst final : public engine::Component {
  ENGINE_COMPONENT(MessageBonusFirst)
 public:
  void ButtonCloseBox();

  void OnEnable() override;
  void OnDisable() override;

  static void BindMethods(engine::MethodTable& t) { t.Bind<&MessageBonusFirst::ButtonCloseBox>("ButtonCloseBox"); }

 private:
  bool live_ = false;  // shown and not yet closed: the run ends once
};

}  // namespace game
