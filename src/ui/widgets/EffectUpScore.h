#pragma once
// On a text widget: counts its number up to a value in a few physics steps, growing and turning to
// the effect colour in the first half and back in the second.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class EffectUpScore final : public engine::Component {
  ENGINE_COMPONENT(EffectUpScore)
 public:
  int timeEffect = 10;      // length of the count in physics steps
  int timeHalfEffect = 5;   // set at start: timeEffect / 2, towards zero
  engine::Color colorEffect{1, 0.92f, 0.016f, 1};  // colour at the peak
  int addSizeFont = 5;      // font size added at the peak
  engine::Ref<engine::ui::Text> myText;
  engine::Color oldColor{1, 1, 1, 1};
  float oldSize = 20;
  float stepScore = 0;
  engine::Color stepColor{0, 0, 0, 0};
  float stepSize = 0;
  float scoreNew = 0;
  float scoreRun = 0;
  int runTime = 0;
  bool runUp = true;
  bool mesEffect = false;

  static void BindMethods(engine::MethodTable& table) { table.Bind<&EffectUpScore::StartEffect>("StartEffect"); }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(myText); }

  void Start() override;
  void FixedUpdate() override;
  // Counts the widget's number up to score.
  void StartEffect(float score);

 private:
  void ShowNumber(float value);
  void Finish();
};

}  // namespace game
