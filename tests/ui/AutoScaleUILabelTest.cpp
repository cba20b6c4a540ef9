/*
 * Checks how AutoScaleUILabel sizes a background to its label's text: 100 wide plus 7 for each
 * UTF-16 unit, with the label following at that width less a fixed margin. LabelScene builds the
 * pair and steps once, so a test starts from the fit for the empty text, background 100 and label
 * 80. The tests then change the text or drop the background, step two frames and read both
 * rectangles back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/AutoScaleUILabel.h"

namespace game {
namespace {

// A label on a background 150 wide; the label itself 130 wide, so a margin of 20.
struct LabelScene : uitest::UiFixture {
  LabelScene() {
    back = Widget("Background", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 50});
    back->AddComponent<engine::ui::Image>();
    engine::GameObject* labelObject =
        Widget("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 40}, back);
    label = labelObject->AddComponent<engine::ui::Text>();
    fit = labelObject->AddComponent<AutoScaleUILabel>();
    // Set before the first Step, so that the first fit already has a background to measure the
    // label against: 150 - 130 gives the margin of 20.
    fit->background = back->GetComponent<engine::ui::RectTransform>();
    Step();
  }
  float BackWidth() const { return back->GetComponent<engine::ui::RectTransform>()->Width(); }
  const engine::ui::RectTransform& LabelRect() const { return *label->Owner().GetComponent<engine::ui::RectTransform>(); }

  engine::GameObject* back;
  engine::ui::Text* label;
  AutoScaleUILabel* fit;
};

TEST(AutoScaleUILabel, BackgroundGrowsWithTheTextAndTheLabelKeepsItsMargin) {
  struct Case {
    const char* text;
    float width;
  };
  const Case cases[] = {
      {"PLAY", 128},                                // 100 + 7 x 4
      {"Русский", 149},                             // seven UTF-16 units, not fourteen bytes
      {"<color=lime>GO</color>", 100 + 7 * 22.0f},  // markup counts
      {"\xF0\x9F\x98\x80!", 100 + 7 * 3.0f},        // a character beyond U+FFFF takes two units
      {"", 100},
  };
  LabelScene s;
  EXPECT_EQ(s.fit->myText.Get(), s.label) << "taken from its own object";
  EXPECT_FLOAT_EQ(s.fit->deltaWidth, 20);
  // One scene runs through the cases in order, so the width has to shrink as well as grow: the
  // markup case leaves 254 and the next one wants 121.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    s.label->SetText(c.text);
    s.Step(2);
    EXPECT_FLOAT_EQ(s.BackWidth(), c.width);
    EXPECT_FLOAT_EQ(s.back->GetComponent<engine::ui::RectTransform>()->Height(), 50) << "the height stays";
    EXPECT_FLOAT_EQ(s.LabelRect().Width(), c.width - 20);
    EXPECT_FLOAT_EQ(s.LabelRect().Height(), 50) << "the label takes the background's height";
  }
}

TEST(AutoScaleUILabel, ALongLabelFitsInsideItsWidenedBackground) {
  LabelScene s;
  s.label->SetFontSize(12);
  s.label->SetHorizontalOverflow(engine::text::HorizontalOverflow::Overflow);
  const std::string line = "COMPETITOR (Need to reset) - LEVEL OF EFFECTS - BACKGROUND MUSIC";
  s.label->SetText(line);
  s.Step(2);
  // The line is plain ASCII, so its byte count is also its UTF-16 count: 64 characters give 548,
  // and the label gets 528.
  EXPECT_FLOAT_EQ(s.BackWidth(), 100 + 7 * static_cast<float>(line.size()));
  EXPECT_GT(s.LabelRect().Width(), 400);
  EXPECT_LE(s.label->PreferredWidth(), s.LabelRect().Width()) << "the whole line shows on the label";
}

TEST(AutoScaleUILabel, WithoutABackgroundItLeavesTheLabelAlone) {
  LabelScene s;
  s.fit->background.Reset();
  s.label->SetText("A much longer line than before");
  s.Step(2);
  EXPECT_FLOAT_EQ(s.LabelRect().Width(), 80) << "the size of the last fit, for the empty text";
  EXPECT_FLOAT_EQ(s.BackWidth(), 100);
}

}  // namespace
}  // namespace game
