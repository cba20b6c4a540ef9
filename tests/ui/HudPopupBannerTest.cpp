// "+N" pop-ups, the bonus-road banner and its label gradient.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "HudFixture.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/widgets/Gradient.h"
#include "ui/hud/HudWidgets.h"

namespace plimbury_test {
namespace {

using game::HudWidgets;
using game::Modules;

// Zero takes a plus, while a negative number brings its own sign. INT_MIN has no positive
// counterpart in int, so code that negated the value first would overflow on that row.
TEST(PointAddText, ShowsTheSignOfTheChange) {
  const std::pair<int, const char*> cases[] = {{5, "+5"}, {0, "+0"}, {-1, "-1"}, {-30, "-30"}, {INT_MIN, "-2147483648"}};
  for (const auto& [points, text] : cases) EXPECT_EQ(HudWidgets::PointAddText(points), text) << points;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PopupBanner : public HudFixture {};

TEST_F(PopupBanner, PopupShowsUnderItsParentAndGoesAfterItsTime) {
  engine::GameObject* anchor = engine_->CreateObject("Anchor", canvas_);
  // Held as a Ref, which turns false once the object is destroyed, so the later checks need no
  // pointer to a dead object. They fall at 0.4 s and 0.6 s, either side of the 0.5 s life.
  engine::Ref<engine::GameObject> popup = HudWidgets::ShowPanelEffectAddPoint(-2, {10, 20, 0}, anchor, 0.5f);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Parent(), anchor);
  EXPECT_EQ(popup->GetTransform().LocalPosition(), engine::Vector3(10, 20, 0));
  EXPECT_EQ(popup->Find("TextXPoint")->GetComponent<engine::ui::Text>()->GetText(), "-2");
  Seconds(0.4f);
  EXPECT_TRUE(popup);
  Seconds(0.2f);
  EXPECT_FALSE(popup);

  // Without a parent it goes under the pop-up container.
  engine::Ref<engine::GameObject> fallback = HudWidgets::ShowPanelEffectAddPoint(3, {}, nullptr, 1);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->Parent(), Modules::containEffectAddPoint.Get());
}

TEST_F(PopupBanner, BannerShowsBonusRoadInTheLanguageThenHidesItself) {
  Modules::indexLanguage = game::kLangFrench;
  engine::GameObject* banner = Modules::panelTextEffectBonus.Get();
  ASSERT_FALSE(banner->ActiveSelf());
  HudWidgets::ShowMessageBonusRoad(2);
  ASSERT_TRUE(banner->ActiveSelf());
  // The banner's second child holds the two labels: first the bonus word, then the road word.
  engine::GameObject* top = banner->GetChild(1)->GetChild(0);
  engine::GameObject* bottom = banner->GetChild(1)->GetChild(1);
  EXPECT_EQ(top->GetComponent<engine::ui::Text>()->GetText(), game::AllLanguages::playBonus[game::kLangFrench]);
  EXPECT_EQ(bottom->GetComponent<engine::ui::Text>()->GetText(), game::AllLanguages::playRoad[game::kLangFrench]);
  const engine::Color orange{1, 0.59f, 0, 1};
  EXPECT_EQ(top->GetComponent<game::Gradient>()->EndColor, orange);
  EXPECT_EQ(bottom->GetComponent<game::Gradient>()->EndColor, orange);
  EXPECT_EQ(Modules::oldTypeMessage, 2);
  // Text, colours and kind are set within the call, but the animation state is looked at after one
  // frame has run.
  Steps(1);
  EXPECT_TRUE(banner->GetComponent<engine::Animator>()->IsInState("TextEffectBonusRoadRun"));
  Seconds(2.5f);
  EXPECT_FALSE(banner->ActiveSelf());
}

// A visible banner of kind 1 blocks a bonus-road message: neither the label nor oldTypeMessage
// changes. With kind 2 recorded, the same call on the same visible banner rewrites the label.
TEST_F(PopupBanner, BannerShownWithAnEarlierMessageKindIsLeftAlone) {
  engine::GameObject* banner = Modules::panelTextEffectBonus.Get();
  engine::GameObject* top = banner->GetChild(1)->GetChild(0);
  top->GetComponent<engine::ui::Text>()->SetText("kept");
  banner->SetActive(true);
  Modules::oldTypeMessage = 1;
  HudWidgets::ShowMessageBonusRoad(2);
  EXPECT_EQ(top->GetComponent<engine::ui::Text>()->GetText(), "kept");
  EXPECT_EQ(Modules::oldTypeMessage, 1);
  // After a bonus-road banner (kind 2) it plays again.
  Modules::oldTypeMessage = 2;
  HudWidgets::ShowMessageBonusRoad(2);
  EXPECT_EQ(top->GetComponent<engine::ui::Text>()->GetText(), game::AllLanguages::playBonus[Modules::indexLanguage]);
}

TEST(Gradient, BlendsFromEndColourAtTheBottomToStartColourAtTheTop) {
  GameBareEngine engine;
  engine::GameObject* object = engine->CreateObject("Label");
  auto* gradient = object->AddComponent<game::Gradient>();
  gradient->StartColor = {1, 1, 1, 1};
  gradient->EndColor = {1, 0.5f, 0, 1};
  engine::ui::UiMesh mesh;
  mesh.AddQuad({0, 0}, {10, 20}, {}, {0, 0, 1, 1});
  gradient->ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, gradient->EndColor);    // bottom
  EXPECT_EQ(mesh.vertices[2].color, gradient->StartColor);  // top

  // Shifted by Offset, and clamped.
  gradient->Offset = 0.5f;
  // The same mesh goes through a second time, so colours must be replaced, not multiplied: the
  // bottom's green would otherwise fall from 0.5 to 0.25.
  gradient->ModifyMesh(mesh);
  // The top's blend of 1 less the offset 0.5 leaves 0.5: green is 0.5 + 0.5 * 0.5 = 0.75 and blue
  // is 0.5. The bottom would be at -0.5 and is clamped to 0, the end colour.
  EXPECT_EQ(mesh.vertices[2].color, (engine::Color{1, 0.75f, 0.5f, 1}));
  EXPECT_EQ(mesh.vertices[0].color, gradient->EndColor);

  // A flat label has no span: one defined colour, no NaN.
  engine::ui::UiMesh flat;
  // Both edges lie at y 5, so a blend that divided by the height would divide by zero.
  flat.AddQuad({0, 5}, {10, 5}, {}, {0, 0, 1, 1});
  gradient->ModifyMesh(flat);
  EXPECT_EQ(flat.vertices[0].color, gradient->StartColor);
}

}  // namespace
}  // namespace plimbury_test
