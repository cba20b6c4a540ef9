#pragma once
// The count-down number: each cycle of its animation (in unscaled time) ends with
// UpdateValueCount, one less; at 0 the run's time comes back, the count-down box hides and the
// number goes.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class UpdateCountTime final : public engine::Component {
  ENGINE_COMPONENT(UpdateCountTime)
 public:
  engine::Ref<engine::GameObject> parentMe;  // the box to hide at the end
  int timeBegin = 3;
  engine::Ref<engine::ui::Text> myText;

  void UpdateValueCount();
  // Writes timeBegin into the number.
  void ShowValue();

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&UpdateCountTime::UpdateValueCount>("UpdateValueCount");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(parentMe, myText); }
};

}  // namespace game
