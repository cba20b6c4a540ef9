/*
 * Checks where the interface layout puts rectangles, in screen pixels counted from the bottom-left
 * corner. Each test builds widgets through the fixture, calls LayoutAll directly instead of
 * stepping frames, and reads the result from PixelBounds. Sizes are given in canvas units, which
 * equal pixels at 480 x 800 and grow with the screen.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/UiFixture.h"

namespace {

struct AnchorCase {
  const char* name;
  // In canvas units. Where the anchors are apart, size is added to the span between them: a span
  // of 480 with -20 gives a bar 460 wide.
  engine::Vector2 anchorMin, anchorMax, pivot, position, size;
  int screenWidth, screenHeight;
  engine::ui::Rect expectedPixels;  // bottom-left origin
};

// For the top-right case the pivot is the widget's own top-right corner: x is 480 - 10 - 80 = 390
// and y is 800 - 20 - 40 = 740.
TEST(Layout, AnchorsAndPivotsPlaceRectsAtEveryScreenSize) {
  // 480 x 800 is the reference; 960 x 1600 doubles every length.
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 480, 800, {190, 375, 100, 50}},
      {"centred x2", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 960, 1600, {380, 750, 200, 100}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {80, 40}, 480, 800, {390, 740, 80, 40}},
      {"top-right x2", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {80, 40}, 960, 1600, {780, 1480, 160, 80}},
      {"stretched bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 60}, 480, 800, {10, 5, 460, 60}},
      {"stretched x2", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 60}, 960, 1600, {20, 10, 920, 120}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen size is fixed when the fixture is built, so each case needs a new one.
    uitest::UiFixture f(c.screenWidth, c.screenHeight);
    auto* object = f.Widget("W", c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    f.ui->LayoutAll();
    const engine::ui::Rect got = object->GetComponent<engine::ui::RectTransform>()->PixelBounds();
    EXPECT_NEAR(got.x, c.expectedPixels.x, 0.01f);
    EXPECT_NEAR(got.y, c.expectedPixels.y, 0.01f);
    EXPECT_NEAR(got.width, c.expectedPixels.width, 0.01f);
    EXPECT_NEAR(got.height, c.expectedPixels.height, 0.01f);
  }
}

TEST(Layout, TransformPositionAndAnchoredPositionStayInStep) {
  uitest::UiFixture f;
  auto* object = f.Widget("W", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50});
  f.ui->LayoutAll();
  auto* rect = object->GetComponent<engine::ui::RectTransform>();
  // Anchored at the canvas's bottom-left corner, whose pivot is the middle: (-240, -400).
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, -230);
  object->GetTransform().SetLocalPosition({0, 0, 0});  // a local point written directly
  // Read before any layout pass: the anchored position has to follow the transform at once. Local
  // zero is the canvas middle, 240 right of and 400 above the corner anchor.
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(240, 400));
  f.ui->LayoutAll();
  EXPECT_NEAR(rect->PixelBounds().x, 240, 0.01f);
  rect->SetAnchoredPosition({0, 0});
  // The other direction is immediate too, with no LayoutAll in between.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, -240);
}

TEST(Layout, VerticalGroupStacksRowsAndFollowsPreferredHeights) {
  uitest::UiFixture f;
  // With pivot y at 1 the list hangs from the middle of the screen, its top edge at y 400.
  auto* list = f.Widget("List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {200, 400});
  auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
  group->spacing = 10;
  group->padding.top = 5;
  engine::GameObject* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = f.Widget("Row", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {50, 80}, list);
  }
  rows[1]->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(160);  // a row folded out
  f.ui->LayoutAll();
  const engine::ui::Rect listPixels = list->GetComponent<engine::ui::RectTransform>()->PixelBounds();
  const float top = listPixels.y + listPixels.height;
  // From a top edge at 400 the row tops are 395, 305 and 135; the third shows the taller second
  // row pushing it down.
  const float expectedTops[3] = {top - 5, top - 5 - 80 - 10, top - 5 - 80 - 10 - 160 - 10};
  for (int i = 0; i < 3; ++i) {
    const engine::ui::Rect r = rows[i]->GetComponent<engine::ui::RectTransform>()->PixelBounds();
    EXPECT_NEAR(r.y + r.height, expectedTops[i], 0.01f) << i;
    EXPECT_NEAR(r.width, 200, 0.01f) << "rows fill the width";
  }
  // The 20 is two gaps of 10, as spacing goes between the three rows and not after the last.
  EXPECT_FLOAT_EQ(group->PreferredSize().y, 5 + 80 + 160 + 80 + 20);
}

}  // namespace
