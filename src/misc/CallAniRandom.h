#pragma once
// Fires an idle animation's trigger now and then, at random intervals, while the main page shows.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace game {

class CallAniRandom final : public engine::Component {
  ENGINE_COMPONENT(CallAniRandom)
 public:
  engine::Ref<engine::Animator> myAnimator;
  std::string nameTrigger = "TriPlay";
  engine::Vector2 timeRandom{1, 5};  // seconds between two tries, from x to y

  void Start() override;
  // Fires the trigger when this object, its parent and the main page are shown; then waits again.
  void PlayAnimation();

  static void BindMethods(engine::MethodTable& t) { t.Bind<&CallAniRandom::PlayAnimation>("PlayAnimation"); }
  void VisitRefs(engine::RefVisitor& v) override { v(myAnimator); }

 private:
  void ScheduleNext();
};

}  // namespace game
