#pragma once
// The continue offer after a fatal crash: the price of this continue (1, 2, 4 … keys within a
// run), the keys owned, and a ring that empties over timeCooldown seconds of physics steps. The
// button pays and continues (or, short of keys, opens the buy-keys box); a tap beside the box, or
// the ring running out, ends the run. Only the live offer acts: once it is taken, declined or run
// out, further taps change nothing, so a run is never ended twice nor ended after a continue.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class MessageSaveMe final : public engine::Component {
  ENGINE_COMPONENT(MessageSaveMe)
 public:
  engine::Ref<engine::ui::Image> iconCooldown;
  engine::Ref<engine::ui::Text> textKey, totalTextKey, textSaveMe, textButUpVideo;
  engine::Ref<engine::GameObject> butShareVideo;
  int timeCooldown = 3;  // seconds
  bool mesShow = false;  // the offer is live
  int totalTime = 0, tunTime = 0;  // physics steps

  void StartShowMessage();
  // Opens the offer again with the time it had left (after the free key was fetched for it).
  void ResumeShowMessage();
  void ButtonSaveMeClick();
  void PanelOutsideClick();

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&MessageSaveMe::StartShowMessage>("StartShowMessage");
    t.Bind<&MessageSaveMe::ButtonSaveMeClick>("ButtonSaveMeClick");
    t.Bind<&MessageSaveMe::PanelOutsideClick>("PanelOutsideClick");
  }
  void VisitRefs(engine::RefVisitor& visitor) override {
    visitor(iconCooldown, textKey, totalTextKey, textSaveMe, textButUpVideo, butShareVideo);
  }
};

}  // namespace game
