// The count-up of a number on a label, including counts too short to have halves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Text.h"
#include "ui/widgets/EffectUpScore.h"
#include "support/GameEngineFixture.h"

namespace plimbury_test {
namespace {

// A white label of size 20 carrying the effect. The tests expect that same colour and size once a
// count ends, so the values set here and the ones expected there must change together.
struct CountUp {
  GameBareEngine engine;
  engine::ui::Text* text = nullptr;
  game::EffectUpScore* effect = nullptr;

  explicit CountUp(int timeEffect) {
    engine::GameObject* label = engine->CreateObject("Score");
    text = label->AddComponent<engine::ui::Text>();
    text->SetColor({1, 1, 1, 1});
    text->SetFontSize(20);
    effect = label->AddComponent<game::EffectUpScore>();
    effect->timeEffect = timeEffect;
    engine.Step(0.02f);  // starts the effect's component
  }
};

TEST(EffectUpScore, CountsPastTheTargetAndSettlesInItsOwnLook) {
  CountUp count(10);
  count.effect->StartEffect(100);
  float largestSize = 0;
  std::string largestShown;
  int steps = 0;
  // The cap of 100 makes a count that never ends fail the check on steps instead of hanging the
  // test.
  while (count.effect->mesEffect && steps < 100) {
    count.engine.Step(0.02f);
    ++steps;
    largestSize = std::max(largestSize, count.text->FontSize());
    // Compared as numbers, because as text "90" would rank above "110". std::stoi throws on an
    // empty string, so "0" stands in before the first reading.
    if (std::stoi(count.text->GetText()) > std::stoi(largestShown.empty() ? "0" : largestShown))
      largestShown = count.text->GetText();
  }
  EXPECT_EQ(steps, 12);  // 5 growing, 1 turning, 5 shrinking and the last
  EXPECT_EQ(largestShown, "110");  // the last shrinking step shows 1.1 × the target
  EXPECT_FLOAT_EQ(largestSize, 25);
  EXPECT_EQ(count.text->GetText(), "100");
  EXPECT_EQ(count.text->GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(count.text->FontSize(), 20);
}

TEST(EffectUpScore, ACountTooShortForHalvesShowsTheTargetAtOnce) {
  // In whole numbers half of 1 is 0, as is half of 0, and half of -4 is negative. The finite
  // checks below catch a step worked out by dividing by such a zero half.
  for (int timeEffect : {1, 0, -4}) {
    CountUp count(timeEffect);
    count.effect->StartEffect(57);
    count.engine.Step(0.02f, 3);
    SCOPED_TRACE(timeEffect);
    EXPECT_FALSE(count.effect->mesEffect);
    EXPECT_EQ(count.text->GetText(), "57");
    EXPECT_EQ(count.text->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(count.text->FontSize(), 20);
    EXPECT_TRUE(std::isfinite(count.effect->stepSize) && std::isfinite(count.effect->stepColor.r));
  }
}

}  // namespace
}  // namespace plimbury_test
