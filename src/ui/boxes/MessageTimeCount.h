#pragma once
// The resume count-down box: "Resume in" over a number that counts 3, 2, 1 in unscaled time (the
// run stays paused meanwhile); its number object does the counting (UpdateCountTime).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class MessageTimeCount final : public engine::Component {
  ENGINE_COMPONENT(MessageTimeCount)
 public:
  engine::Ref<engine::GameObject> effectTimeShow;  // the number template
  engine::Vector3 pointShow{0, -35, 0};
  int numberBegin = 3;
  engine::Ref<engine::ui::Text> textStartIn;

  // Shows "Resume in" and puts up a number counting from numberBegin; nothing while one counts.
  void StartCount();
  bool IsCounting() const { return static_cast<bool>(number_); }

  void OnEnable() override;
  void OnDisable() override;

  static void BindMethods(engine::MethodTable& t) { t.Bind<&MessageTimeCount::StartCount>("StartCount"); }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(effectTimeShow, textStartIn, number_); }

 private:
  engine::Ref<engine::GameObject> number_;  // the number counting now
};

}  // namespace game
