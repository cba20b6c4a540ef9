// Curve evaluation and curves on properties a component opts in to (a widget's alpha).
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipPlayer.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::KeyInterpolation;

// Checks the values a curve gives between and beyond its keys, then lets a clip drive such curves
// on real objects. The clip player finds each target by its path below the player's object and
// offers the value to whatever takes that property: the transform, or a component that says it
// accepts it. A curve that finds no taker is passed over and the others still run.
TEST(AnimationCurveTest, EvaluatesEachInterpolationAndClampsOutsideItsKeys) {
  struct Case {
    KeyInterpolation mode;
    float time;
    float expected;
  };
  const Case cases[] = {
      {KeyInterpolation::Linear, -1.0f, 10.0f}, {KeyInterpolation::Linear, 0.25f, 12.5f},
      {KeyInterpolation::Linear, 3.0f, 0.0f},   {KeyInterpolation::Smooth, 0.25f, 11.5625f},
      {KeyInterpolation::Smooth, 0.5f, 15.0f},  {KeyInterpolation::Constant, 0.99f, 10.0f},
      {KeyInterpolation::Linear, 1.5f, 10.0f},
  };
  for (const Case& c : cases) {
    // The keys are 10, 20 and 0 at times 0, 1 and 2. Smooth eases with 3t² - 2t³: at 0.25 that is
    // 0.15625, so 10 + 10 * 0.15625 = 11.5625. Constant holds the earlier key right up to the next
    // one, and times outside the keys take the nearest end value.
    AnimationCurve curve{{0, 10, c.mode}, {1, 20, c.mode}, {2, 0, c.mode}};
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4) << "mode " << static_cast<int>(c.mode) << " t " << c.time;
  }
}

// Stands in for a widget: takes colour alpha, and nothing else.
class FadingLabel : public engine::Component, public engine::Animatable {
 public:
  ENGINE_COMPONENT(FadingLabel)
  float alpha = 1;
  bool AcceptsAnimatedProperty(AnimatedProperty p) const override { return p == AnimatedProperty::ColorA; }
  // Stores the value without looking at the property, so the label relies on the accept check
  // being made first.
  void SetAnimatedProperty(AnimatedProperty, float value) override { alpha = value; }
};

TEST(AnimatedPropertyTest, CurveDrivesAComponentFoundByPathAndSkipsWhatNothingTakes) {
  plimbury_test::BareEngine engine;
  engine->AddSystem(std::make_unique<engine::AnimationSystem>());
  engine::GameObject* panel = engine->CreateObject("Panel");
  engine::GameObject* label = engine->CreateObject("Label", engine->CreateObject("Content", panel));
  auto* fading = label->AddComponent<FadingLabel>();

  auto clip = std::make_shared<engine::AnimationClip>("FadeOut");
  // Only the first and last curves have a taker. The label refuses FillAmount, and if that value
  // came through anyway, alpha would be 0.25 and not 0.75.
  clip->AddCurve("Content/Label", AnimatedProperty::ColorA, AnimationCurve{{0, 1}, {1, 0}})
      .AddCurve("Content/Label", AnimatedProperty::FillAmount, AnimationCurve{{0, 0}, {1, 1}})
      .AddCurve("Content/Missing", AnimatedProperty::PositionX, AnimationCurve{{0, 0}, {1, 1}})
      .AddCurve("Content", AnimatedProperty::RotationZ, AnimationCurve{{0, 0}, {1, 90}});
  auto* player = panel->AddComponent<engine::ClipPlayer>();
  player->AddClip(clip);
  player->Play("FadeOut");
  engine.Step(0.25f);
  EXPECT_NEAR(fading->alpha, 0.75f, 1e-4);
  // A quarter of the way to 90 degrees is 22.5, which shows that the curve after the two skipped
  // ones was still applied.
  EXPECT_NEAR(panel->Find("Content")->GetTransform().LocalEulerAngles().z, 22.5f, 1e-3);
}

}  // namespace
