/*
 * Animates a label's number from zero to a score in FixedUpdate. Start records the label's resting
 * look, StartEffect works out the change per step, and FixedUpdate applies it until Finish writes
 * the exact score and restores that look. mesEffect is the switch: while it is false, FixedUpdate
 * does nothing.
 */
#include "ui/widgets/EffectUpScore.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

engine::Color Plus(const engine::Color& a, const engine::Color& b, float sign) {
  return {a.r + sign * b.r, a.g + sign * b.g, a.b + sign * b.b, a.a + sign * b.a};
}

// For the default green channel, going from 1 to 0.92 in 5 steps gives -0.016 a step.
engine::Color StepBetween(const engine::Color& from, const engine::Color& to, float steps) {
  return {(to.r - from.r) / steps, (to.g - from.g) / steps, (to.b - from.b) / steps, (to.a - from.a) / steps};
}

}  // namespace

void EffectUpScore::Start() {
  timeHalfEffect = timeEffect / 2;
  myText = Owner().GetComponent<engine::ui::Text>();
  if (engine::ui::Text* text = myText.Get()) {
    oldColor = text->GetColor();
    oldSize = text->FontSize();
  }
}

void EffectUpScore::ShowNumber(float value) {
  engine::ui::Text* text = myText.Get();
  if (!text) return;
  char digits[24];
  // Halves go to the even neighbour in the default rounding mode, so 2.5 shows as 2. A negative
  // length means formatting failed and leaves the label empty.
  int length = std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(std::nearbyint(value)));
  text->SetText(std::string_view(digits, static_cast<size_t>(length > 0 ? length : 0)));
}

void EffectUpScore::Finish() {
  mesEffect = false;
  // Shows the target itself rather than scoreRun, so rounding in the summed steps never reaches
  // the final number.
  ShowNumber(scoreNew);
  if (engine::ui::Text* text = myText.Get()) {
    text->SetColor(oldColor);
    text->SetFontSize(std::nearbyint(oldSize));
  }
}

void EffectUpScore::StartEffect(float score) {
  scoreNew = score;
  scoreRun = 0;
  runTime = 0;
  runUp = true;
  // A count shorter than two steps has no halves to grow and shrink in: it shows the value at once.
  if (timeEffect < 2 || timeHalfEffect < 1) {
    Finish();
    return;
  }
  const float half = static_cast<float>(timeHalfEffect);
  stepScore = score / static_cast<float>(timeEffect);
  stepColor = StepBetween(oldColor, colorEffect, half);
  // With the defaults, 5 extra points over 5 steps add 1 point a step, so size 20 peaks at 25.
  stepSize = static_cast<float>(addSizeFont) / half;
  mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
  if (!mesEffect) return;
  scoreRun += stepScore;
  ShowNumber(scoreRun);
  engine::ui::Text* text = myText.Get();
  // runTime counts the steps within one half. With a half of 5, five calls grow the label, one
  // only turns the direction, five shrink it, and the next finishes. The steps advance even
  // without a label, so the effect still ends.
  if (runTime < timeHalfEffect) {
    ++runTime;
    if (text) {
      text->SetColor(Plus(text->GetColor(), stepColor, runUp ? 1.0f : -1.0f));
      text->SetFontSize(std::nearbyint(text->FontSize() + (runUp ? stepSize : -stepSize)));
    }
  } else if (runUp) {
    runUp = false;
    runTime = 0;
  } else {
    Finish();
  }
}

}  // namespace game
