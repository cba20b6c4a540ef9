// The small machinery beside the pick-ups: the number count-up, the bonus road's falling pieces and
// the board carried on the hero's back.
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Text.h"
#include "runner/obstacles/BonusRoadDown.h"
#include "runner/hero/CheckUseSkis.h"
#include "ui/widgets/EffectUpScore.h"

namespace plimbury_test {
namespace {

using game::Modules;

class ItemVisualsTest : public ItemsTest {
 protected:
  // The label stays inactive until the text and timeEffect are set, so the widget starts with them
  // in place. The one step then lets it start before a test calls StartEffect.
  game::EffectUpScore* Counter(int timeEffect) {
    engine::GameObject* label = Engine().CreateObject("Label", nullptr, false);
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetFontSize(20);
    text->SetColor({1, 1, 1, 1});
    auto* effect = label->AddComponent<game::EffectUpScore>();
    effect->timeEffect = timeEffect;
    label->SetActive(true);
    Step();  // start
    return effect;
  }
};

// With 10 steps to reach 100 the number grows by 10 a step, runs one increment past to 110 and
// drops back to 100.
TEST_F(ItemVisualsTest, CountUpOvershootsThenSettlesOnTheTargetWithTheWidgetRestored) {
  game::EffectUpScore* effect = Counter(10);
  auto* text = effect->Owner().GetComponent<engine::ui::Text>();
  effect->StartEffect(100);
  std::vector<std::string> shown;
  std::vector<float> sizes;
  // Fourteen steps cover the ten counted ones, the overshoot at index 10 and three more at the
  // target, which show that it stays there.
  for (int i = 0; i < 14; ++i) {
    Step();
    shown.push_back(text->GetText());
    sizes.push_back(text->FontSize());
  }
  const std::vector<std::string> expected = {"10", "20", "30", "40", "50",  "60", "70",
                                             "80", "90", "100", "110", "100", "100", "100"};
  EXPECT_EQ(shown, expected);
  EXPECT_FLOAT_EQ(sizes[4], 25) << "five steps up by one";
  EXPECT_FLOAT_EQ(sizes[5], 25) << "the turning step changes nothing";
  EXPECT_FLOAT_EQ(sizes[11], 20);
  EXPECT_EQ(text->GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(effect->mesEffect);
}

// The integer half of 1 is 0, and a duration of 0 cannot be split into steps at all, so both must
// end on 250 at the normal font size.
TEST_F(ItemVisualsTest, CountsTooShortToHaveHalvesShowTheTargetAtOnce) {
  for (int timeEffect : {1, 0}) {
    SCOPED_TRACE(timeEffect);
    game::EffectUpScore* effect = Counter(timeEffect);
    auto* text = effect->Owner().GetComponent<engine::ui::Text>();
    effect->StartEffect(250);
    Step(3);
    EXPECT_EQ(text->GetText(), "250");
    EXPECT_FLOAT_EQ(text->FontSize(), 20);
    EXPECT_FALSE(effect->mesEffect);
  }
}

TEST_F(ItemVisualsTest, ARoadPieceDipsRecoversAndFallsAwayOnlyUnderTheHero) {
  engine::GameObject* piece = Engine().CreateObject("RoadPiece");
  auto* road = piece->AddComponent<game::BonusRoadDown>();
  road->parentTran = piece;
  Step();
  engine::GameObject* other = Engine().CreateObject("Crate");
  engine::Collision touch;
  touch.gameObject = other;
  road->OnCollisionEnter(touch);
  EXPECT_FALSE(road->statusRun) << "something other than the hero does nothing";

  // touch still points at the same object, so its layer alone makes the second call count.
  other->SetLayer(Engine().LayerIndex("RVX-Hero"));
  road->OnCollisionEnter(touch);
  ASSERT_TRUE(road->statusRun);
  float lowest = 0;
  bool fell = false;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    float y = piece->GetTransform().Position().y;
    // Heights are sampled only until the trap sets in; the far lower values of the fall would
    // otherwise hide the depth of the dip.
    if (!road->GetStatusTrap()) lowest = std::min(lowest, y);
    fell = fell || road->GetStatusTrap();
    // Index 35 is the 36th step, 0.72 s after the touch.
    if (frame == 35) {
      EXPECT_FALSE(fell) << "the pause before the fall is at least 0.1 s";
    }
  }
  // One step at 16 units/s covers 0.32 units, so the tolerance allows about one step of error.
  EXPECT_NEAR(lowest, -3.2f, 0.35f) << "the dip: 16 units/s for 0.2 s";
  EXPECT_TRUE(fell);
  // The fall began within the 60 steps above, so another 100 steps, 2 s, are enough to complete
  // it.
  Step(100);
  EXPECT_FALSE(road->GetStatusTrap());
  EXPECT_NEAR(piece->GetTransform().Position().y, -140, 3) << "70 units/s for 2 s, then it stays";
}

TEST_F(ItemVisualsTest, TheBoardOnTheBackShowsWhileBoardsAreOwnedAndNoneIsRidden) {
  engine::GameObject* bone = Engine().CreateObject("BoardBone", hero);
  engine::GameObject* back = Engine().CreateObject("SkisBack", hero);
  auto* check = hero->AddComponent<game::CheckUseSkis>();
  check->boneControllSkis = bone;
  check->meshShowSkis = back;
  Modules::totalSkis = 2;
  Step();
  EXPECT_TRUE(back->ActiveSelf());
  // A board on the bone of a hero who stands (the menu's) is carried, not shown under his feet.
  engine::GameObject* ridden = Engine().CreateObject("Skis", bone);
  Step();
  EXPECT_TRUE(back->ActiveSelf());
  EXPECT_FALSE(ridden->ActiveSelf());
  Modules::useSkis = true;
  Step();
  EXPECT_FALSE(back->ActiveSelf());
  EXPECT_TRUE(ridden->ActiveSelf());
  Modules::useSkis = false;
  // The bone is emptied at once and useSkis is already false, so only the zero count can hide the
  // board on the back in the last step.
  Engine().DestroyImmediate(ridden);
  Modules::totalSkis = 0;
  Step();
  EXPECT_FALSE(back->ActiveSelf());
}

}  // namespace
}  // namespace plimbury_test
