/*
 * Puts buttons, sliders, scrolling lists and filled images through injected touches and direct
 * calls, and checks what the player would see and which listeners run. Input is queued first and
 * takes effect as frames are stepped, so the number of frames after each gesture matters. Faults
 * thrown by handlers are part of the tests: the event system has to log them and carry on. The
 * fill tests step no frames and measure the generated mesh instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector2;

// A full-screen surface with a button over its middle.
struct PressScene : uitest::UiFixture {
  // The button is made after the surface, so it lies on top, over x 190 to 290 and y 370 to 430. A
  // tap at (240, 400) hits it and one at (20, 20) hits the surface. The listeners capture this, so
  // the scene must not be copied or moved.
  PressScene() {
    surface = Widget("Surface", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    surface->AddComponent<engine::ui::Image>();
    listener = surface->AddComponent<engine::ui::PointerListener>();
    listener->onDown.AddListener([this] { ++surfaceDowns; });
    buttonObject = Widget("Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    buttonObject->AddComponent<engine::ui::Image>();
    button = buttonObject->AddComponent<engine::ui::Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  engine::GameObject* surface;
  engine::GameObject* buttonObject;
  engine::ui::PointerListener* listener;
  engine::ui::Button* button;
  int surfaceDowns = 0, clicks = 0;
};

// A press handler that throws, a standard exception or not.
class FaultyPress final : public engine::Component, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(FaultyPress)
 public:
  bool standard = true;
  // Names the pointer events this handler takes part in: presses alone.
  uint32_t PointerEvents() const override { return engine::ui::kPointerPress; }
  void OnPointerDown(const engine::ui::PointerEvent&) override {
    if (standard) throw std::runtime_error("press fault");
    // An int carries no message, so the log can say no more than "an exception"; this covers the
    // path for throws not derived from std::exception.
    throw 42;
  }
};

TEST(Widgets, AFaultyPressHandlerIsLoggedAndLaterPressesStillArrive) {
  for (bool standard : {true, false}) {
    PressScene s;
    // Covers the bottom-left 100 x 100 and is made last, so the tap at (20, 20) hits it rather
    // than the surface.
    engine::GameObject* trap = s.Widget("Trap", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    trap->AddComponent<engine::ui::Image>();
    trap->AddComponent<FaultyPress>()->standard = standard;
    {
      plimbury_test::ExpectErrors expected{standard ? "FaultyPress.OnPointerDown failed on Canvas/Trap: press fault"
                                                    : "FaultyPress.OnPointerDown failed on Canvas/Trap: an exception"};
      s.input->Tap(20, 20);
      s.Step(3);
    }
    // The same scene is used on purpose: a fault must not leave the pointer state stuck and block
    // the next press.
    s.input->Tap(240, 400);
    s.Step(3);
    EXPECT_EQ(s.clicks, 1) << "the event system goes on after the fault";
  }
}

TEST(Widgets, TopmostTargetGetsThePressAndDisabledButtonsSwallowIt) {
  PressScene s;
  s.input->Tap(240, 400);
  s.Step(3);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.surfaceDowns, 0) << "the press on the button must not reach the surface below";

  s.button->SetInteractable(false);
  s.input->Tap(240, 400);
  s.Step(3);
  EXPECT_EQ(s.clicks, 1) << "not interactable: no click";
  EXPECT_EQ(s.surfaceDowns, 0) << "and the press still stops at the button";

  // Shows that the surface's listener does work, so the zeros above mean the button stopped the
  // press.
  s.input->Tap(20, 20);
  s.Step(3);
  EXPECT_EQ(s.surfaceDowns, 1);
}

TEST(Widgets, PressedLookAndClickOnlyWhenReleasedOverTheButton) {
  PressScene s;
  auto* image = s.buttonObject->GetComponent<engine::ui::Image>();
  s.input->InjectTouch(engine::input::TouchPhase::Began, 240, 400);
  s.Step();
  EXPECT_TRUE(s.button->IsPressed());
  EXPECT_EQ(image->Tint(), s.button->pressedColor);
  // 700 is far above the button's top edge at 430. The touch stays down, so the release comes
  // outside the button.
  s.input->InjectTouch(engine::input::TouchPhase::Moved, 240, 700);  // slide off the button
  s.Step();
  s.input->InjectTouch(engine::input::TouchPhase::Ended, 240, 700);
  s.Step();
  EXPECT_EQ(s.clicks, 0);
  // The pressed colour has to go even though no click came of it.
  EXPECT_EQ(image->Tint(), s.button->normalColor);
}

TEST(Widgets, ClicksCallMethodsByNameOnTheTarget) {
  // Set up before the click, since both messages are logged during it.
  plimbury_test::ExpectErrors expected{"PointerListener has no method Nope", "interface event failed: listener fault"};
  PressScene s;
  // A listener bound by name: the pointer listener has no method "Nope", which logs and goes on.
  s.button->onClick.AddMethod(s.listener, "Nope");
  s.button->onClick.AddListener([]() { throw std::runtime_error("listener fault"); });
  int after = 0;
  s.button->onClick.AddListener([&] { ++after; });
  // Runs the listeners directly, without a pointer, and returns true even though two of them fail.
  EXPECT_TRUE(s.button->Click());
  // The scene's own listener was added first, so it runs before the failing ones.
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(after, 1) << "a throwing listener does not stop the ones after it";
}

TEST(Widgets, SliderFollowsADrag) {
  uitest::UiFixture f;
  auto* object = f.Widget("Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
  object->AddComponent<engine::ui::Image>();
  auto* fill = f.Widget("Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, object);
  auto* slider = object->AddComponent<engine::ui::Slider>();
  slider->SetFillRect(fill->GetComponent<engine::ui::RectTransform>());
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](const engine::MethodArg& v) { seen.push_back(v.AsFloat()); });
  // The slider spans x 140..340 on screen.
  f.input->Swipe({190, 400}, {290, 400}, 4);
  f.Step(7);
  // The drag ends at x 290, and (290 - 140) / 200 = 0.75. It began at 190, which gives the 0.25
  // expected of the first event.
  EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.front(), 0.25f, 0.01f) << "the press itself sets the value";
  // The fill shows the value through its right anchor, so it keeps the right share at any slider
  // width.
  EXPECT_NEAR(fill->GetComponent<engine::ui::RectTransform>()->AnchorMax().x, 0.75f, 0.01f);

  seen.clear();
  slider->SetValueWithoutNotify(0.1f);
  slider->SetValue(7);  // clamped
  // One event from two calls: the silent setter adds nothing, and SetValue reports the clamped 1,
  // not the 7 passed in.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0], 1.0f);
  slider->SetInteractable(false);
  // x 150 would mean a value of 0.05, so a press that got through would show clearly against 1.
  f.input->Tap(150, 400);
  f.Step(3);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
}

TEST(Widgets, ScrollListSpringsBackAndComesToRest) {
  uitest::UiFixture f;
  auto* viewport = f.Widget("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 300});
  viewport->AddComponent<engine::ui::Image>();
  // Hung from the viewport's top edge: y is 0 at the top of the list and grows as the content
  // moves up. With 900 of content in a 300 view the range is 0 to 600.
  auto* content = f.Widget("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 900}, viewport);
  auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
  scroll->SetContent(content->GetComponent<engine::ui::RectTransform>());
  auto* rect = content->GetComponent<engine::ui::RectTransform>();

  // Pull the list down past its top by 200 px: it moves less than the finger (rubber band).
  f.input->Swipe({240, 450}, {240, 250}, 10);
  // Stops while the finger is still down, so the pull is read before the spring can start.
  f.Step(11);
  const float pulled = rect->AnchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);
  f.Step(2);  // release
  f.Step(60);
  EXPECT_NEAR(rect->AnchoredPosition().y, 0, 0.5f);
  EXPECT_EQ(scroll->Overshoot(), Vector2(0, 0));

  // A fling slows down and stops inside the content.
  scroll->SetVelocity({0, 2000});
  f.Step(300);
  // Compared exactly: the list has to come to a full stop, not creep on at a tiny speed.
  EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
  EXPECT_GE(rect->AnchoredPosition().y, -0.01f);
  EXPECT_LE(rect->AnchoredPosition().y, 600.5f);
}

// Area of the mesh's triangles, and whether a point is covered.
float MeshArea(const engine::ui::UiMesh& mesh) {
  float area = 0;
  // Takes three indices at a time; an empty mesh runs no round and gives 0.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
    // Half the cross product of two edges, with fabs so that the winding does not matter. (0,0),
    // (100,0), (0,100) give 10000 * 0.5 = 5000. Overlapping triangles count twice, so a mesh that
    // covers a part twice shows up as too large.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST(Widgets, RadialAndBarFillsCoverTheirShare) {
  uitest::UiFixture f;
  auto* object = f.Widget("Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetType(engine::ui::ImageType::Filled);
  const engine::ui::Rect rect{-50, -50, 100, 100};
  struct Case {
    engine::ui::FillMethod method;
    int origin;
    float amount;
    float expectedArea;
  };
  // The full square is 10000, so each expected area is the amount times that. The radial cuts all
  // run through a corner or the middle of an edge, where the covered area of a square matches the
  // amount exactly; other amounts need their own calculation.
  const Case cases[] = {
      {engine::ui::FillMethod::Radial360, 2, 0.25f, 2500},  {engine::ui::FillMethod::Radial360, 0, 0.625f, 6250},
      {engine::ui::FillMethod::Radial360, 0, 0.125f, 1250}, {engine::ui::FillMethod::Radial90, 0, 0.5f, 5000},
      {engine::ui::FillMethod::Radial180, 0, 0.5f, 5000},   {engine::ui::FillMethod::Horizontal, 1, 0.3f, 3000},
      {engine::ui::FillMethod::Vertical, 0, 0, 0},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    EXPECT_NEAR(MeshArea(image->Mesh(rect, 1)), c.expectedArea, 1.0f)
        << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
  // Radial from the top, a quarter clockwise: the top-right quadrant exactly.
  image->SetFillMethod(engine::ui::FillMethod::Radial360);
  image->SetFillOrigin(2);
  image->SetFillAmount(0.25f);
  const engine::ui::UiMesh& mesh = image->Mesh(rect, 1);
  // The area alone cannot tell one quarter from another. The rect is centred on zero, so no vertex
  // may lie left of or below the centre.
  for (const auto& v : mesh.vertices) {
    EXPECT_GE(v.position.x, -0.01f);
    EXPECT_GE(v.position.y, -0.01f);
  }
}

}  // namespace
