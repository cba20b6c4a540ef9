#pragma once
// The enabled and disabled look of a button: whether it takes presses, and the colours of its
// background and, when it has them, its label and icon.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class ButtonStatus final : public engine::Component {
  ENGINE_COMPONENT(ButtonStatus)
 public:
  engine::Ref<engine::ui::Image> myBackground;
  engine::Ref<engine::ui::Text> myText;   // optional
  engine::Ref<engine::ui::Image> myIcon;  // optional
  engine::Color enableColorBackground{1, 1, 1, 1};
  engine::Color disableColorBackground{0.45f, 0.45f, 0.5f, 1};
  engine::Color enableColorText{1, 1, 1, 1};
  engine::Color disableColorText{0.75f, 0.75f, 0.78f, 1};

  void Enable();
  void Disable();

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&ButtonStatus::Enable>("Enable");
    t.Bind<&ButtonStatus::Disable>("Disable");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(myBackground, myText, myIcon); }

 private:
  void Apply(bool enabled);
};

}  // namespace game
