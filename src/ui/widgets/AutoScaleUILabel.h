#pragma once
// A label whose background grows with its text: every frame the background is widthStart plus
// widthPerUnit per character (UTF-16 code units, markup included) wide, and the label's own rect
// keeps the margin it had against the background in the scene.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class AutoScaleUILabel final : public engine::Component {
  ENGINE_COMPONENT(AutoScaleUILabel)
 public:
  float widthStart = 100;
  float widthPerUnit = 7;
  engine::Ref<engine::ui::RectTransform> background;  // set in the scene
  engine::Ref<engine::ui::Text> myText;               // the text on this object, taken at start
  float deltaWidth = 0;                       // background width minus text width, as laid out

  void Start() override;
  void LateUpdate() override;
  // The two sizes for the current text, now (LateUpdate does this every frame).
  void Fit();
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(background, myText); }

 private:
  bool warned_ = false;
};

}  // namespace game
