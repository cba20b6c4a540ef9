// The controls page of the settings box on the real game: press-to-assign, refusals, reset, and the
// bindings kept over a restart and played.
#include "SettingsBoxFixture.h"
#include "misc/ColorBGWinLose.h"
#include "platform/render/Material.h"
#include "platform/render/WorldBendController.h"
#include "runner/camera/CameraController.h"
#include "state/AllLanguages.h"
#include "state/SignalColors.h"
#include "state/ControlBindings.h"
#include "ui/boxes/MessageControls.h"

namespace plimbury_test {
namespace {

using engine::input::Action;
namespace hid = engine::input::hid;
// A raw scancode, passed to InjectScancode and compared with what the bindings hold; the page
// shows it as "Q".
constexpr int kQ = 20;

// Drives the page by taps and raw scancodes, then compares three places that must agree: the texts
// on the page, the bindings of the input system and the saved string. Controls() and Page() look
// their objects up on every call instead of keeping pointers.
class ControlsPageTest : public SettingsBoxFixture {
 protected:
  void OpenControls() {
    OpenSettings();
    PressRow("RowControls");
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(Controls() && Controls()->ActiveInHierarchy());
  }
  engine::GameObject* Controls() const { return Setting()->controlsBox.Get(); }
  game::MessageControls* Page() const { return Controls()->GetComponent<game::MessageControls>(); }
  // Taps a slot of an action's row and presses the key.
  void Assign(const char* row, const char* slot, int scancode) {
    // The path is built from both names, for example "Panel/RowJump/ButtonKey2". The temporary
    // string lives until Press returns, so its c_str() stays valid for the call.
    Press(Controls(), (std::string("Panel/") + row + "/" + slot).c_str());
    EXPECT_NE(Page()->WaitingSlot(), -1) << "the slot waits for a key";
    // The key goes down and up again with frames stepped after each, so the press is handled
    // before the caller checks the result and the key is not still held when the next slot is
    // assigned.
    input->InjectScancode(scancode, true);
    harness->StepFrames(2);
    input->InjectScancode(scancode, false);
    harness->StepFrames(2);
  }
  std::string Message() const { return TextOf(Page()->textMessage); }
  std::string Slot(Action action, int column) const {
    // The slots lie in one flat list, kSlotsPerAction for each action in enum order. Columns count
    // from 0 while the button names count from 1, so ButtonKey2 is column 1.
    return TextOf(Page()->valueSlots[static_cast<size_t>(action) * game::MessageControls::kSlotsPerAction + column]);
  }
  const engine::input::Bindings& Bound() const { return input->GetBindings(); }
};

TEST_F(ControlsPageTest, AKeyPressedTakesTheSlotAndIsSavedAtOnceARefusalSaysWhy) {
  OpenControls();
  EXPECT_EQ(Slot(Action::Jump, 0), "Up");
  EXPECT_EQ(Slot(Action::Jump, 2), "A");

  // Replaces W, the default in Jump's second slot, which the reset further down has to bring back.
  Assign("RowJump", "ButtonKey2", kQ);
  EXPECT_EQ(Page()->WaitingSlot(), -1);
  EXPECT_EQ(Slot(Action::Jump, 1), "Q");
  EXPECT_EQ(Bound().ActionOfKey(kQ), Action::Jump);
  // Compared while the page is still open: the store must not wait for the page to close.
  EXPECT_EQ(harness->Store().GetString(game::kControlsSaveKey), Bound().Serialize()) << "saved at once";
  EXPECT_EQ(Message(), "");

  // Space belongs to Hoverboard by default. The message is the "taken" text followed by the name
  // of the action that holds the key, both in language 0.
  Assign("RowRoll", "ButtonKey1", hid::kSpace);
  EXPECT_EQ(Message(), std::string(game::AllLanguages::controlsTaken[0]) + game::AllLanguages::controlsHoverboard[0]);
  EXPECT_EQ(Bound().ActionOfKey(hid::kSpace), Action::Hoverboard) << "the conflict was refused";
  EXPECT_EQ(Slot(Action::Roll, 0), "Down");

  // A second kind of refusal: a reserved key gets its own message, with no action named.
  Assign("RowRoll", "ButtonKey1", hid::kF11);
  EXPECT_EQ(Message(), game::AllLanguages::controlsReserved[0]);

  // Escape while a slot waits leaves it as it was, and does not close the page.
  Assign("RowLeft", "ButtonKey1", hid::kEscape);
  EXPECT_EQ(Slot(Action::Left, 0), "Left");
  EXPECT_TRUE(Controls()->ActiveSelf());

  Press(Controls(), "Panel/ButtonReset");
  // The reset has to reach the live bindings, the slot texts and the store alike; the next three
  // checks take them in that order.
  EXPECT_EQ(Bound(), engine::input::Bindings::Defaults());
  EXPECT_EQ(Slot(Action::Jump, 1), "W");
  EXPECT_EQ(harness->Store().GetString(game::kControlsSaveKey), engine::input::Bindings::Defaults().Serialize());

  // The back key closes the page and leaves the settings box open beneath it.
  input->PressKey(engine::input::Key::Escape);
  EXPECT_TRUE(WaitHidden(Controls()));
  EXPECT_TRUE(Box()->ActiveSelf());
}

TEST_F(ControlsPageTest, TheBindingsSurviveARestartAndTheNewKeyPlays) {
  OpenControls();
  Assign("RowJump", "ButtonKey1", kQ);
  ASSERT_EQ(Bound().KeyAt(Action::Jump, 0), kQ);

  Relaunch();
  EXPECT_EQ(Bound().KeyAt(Action::Jump, 0), kQ) << "read back from the store";
  // Action::Count stands for "no action", the answer for a key that no slot holds.
  EXPECT_EQ(Bound().ActionOfKey(hid::kUp), Action::Count) << "the replaced key does nothing now";

  game::Modules::gameGuide = "NO";
  StartRun();
  harness->StepSeconds(1);
  // Counted from here, so swipes made earlier in the run do not matter: Q must raise the count by
  // one and the arrow must leave it there.
  const int before = Swipes(game::SwipeKind::up);
  input->InjectScancode(kQ, true);
  harness->StepFrames(2);
  input->InjectScancode(kQ, false);
  harness->StepFrames(4);
  EXPECT_EQ(Swipes(game::SwipeKind::up), before + 1) << "Q jumps";
  input->InjectScancode(hid::kUp, true);
  harness->StepFrames(2);
  input->InjectScancode(hid::kUp, false);
  harness->StepFrames(4);
  EXPECT_EQ(Swipes(game::SwipeKind::up), before + 1) << "the arrow no longer does";
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

// Returns the first match among the scene roots, in root order, or null when no root holds one.
// The flag picks the camera controller or the world bend controller.
engine::Component* FindIn(engine::Engine& engine, bool camera) {
  for (const auto& root : engine.Roots()) {
    // Both branches are cast to the common base because the conditional operator needs one type;
    // the caller casts back to the type it asked for.
    engine::Component* found = camera ? static_cast<engine::Component*>(root->GetComponentInChildren<game::CameraController>(true))
                                      : static_cast<engine::Component*>(root->GetComponentInChildren<engine::render::WorldBendController>(true));
    if (found) return found;
  }
  return nullptr;
}

// Reduced motion and the colour-blind palette: switched on the controls page, kept over a restart,
// and in a run no shake moves the camera and the bent world holds still.
TEST_F(ControlsPageTest, ReducedMotionAndTheSafePaletteAreSavedAndTakeEffect) {
  OpenControls();
  EXPECT_EQ(TextOf(Page()->valueReducedMotion), game::AllLanguages::menuOff[0]);
  Press(Controls(), "Panel/RowReducedMotion/ButtonValue");
  Press(Controls(), "Panel/RowColorSafe/ButtonValue");
  EXPECT_EQ(TextOf(Page()->valueReducedMotion), game::AllLanguages::menuOn[0]);
  EXPECT_EQ(TextOf(Page()->valueColorSafe), game::AllLanguages::menuOn[0]);
  // Read before the restart, so the palette must take effect as soon as the switch is pressed.
  EXPECT_EQ(game::GoodSignal().mark, std::string("▲ "));

  Relaunch();
  ASSERT_EQ(game::Modules::reducedMotion, 1) << "read back from the store";
  ASSERT_EQ(game::Modules::colorSafe, 1);
  const game::SignalLook good = game::GoodSignal(), bad = game::BadSignal();
  // Weighs the channels by how bright they look, so hue alone does not pass. Pure green gives
  // 0.7152 and pure red 0.2126, a difference of 0.5026. The difference is signed: the good colour
  // must be the brighter one.
  const auto luminance = [](const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  EXPECT_GT(luminance(good.color) - luminance(bad.color), 0.2f) << "the pair differs in brightness, not only hue";
  // The race result's stage takes the palette too.
  game::ColorBGWinLose* stage = nullptr;
  for (const auto& root : harness->Engine().Roots())
    if (!stage) stage = root->GetComponentInChildren<game::ColorBGWinLose>(true);
  ASSERT_TRUE(stage && stage->matBackground);
  stage->SetColor(true);
  // Kept as a copy, since the next SetColor call is expected to change the same material.
  const engine::Color won = stage->matBackground->Color();
  stage->SetColor(false);
  const engine::Color lost = stage->matBackground->Color();
  EXPECT_EQ(won, stage->safeWinBackground);
  EXPECT_GT(luminance(won) - luminance(lost), 0.1f) << "the stage's win and loss differ in brightness";

  game::Modules::gameGuide = "NO";
  StartRun();
  auto* camera = dynamic_cast<game::CameraController*>(FindIn(harness->Engine(), true));
  auto* bend = dynamic_cast<engine::render::WorldBendController*>(FindIn(harness->Engine(), false));
  // Covers a failed search too: dynamic_cast turns a null from FindIn into a null here.
  ASSERT_TRUE(camera && bend);
  // A copy of the whole bend, not a reference, so it still holds the starting values after the run
  // has moved on.
  const engine::render::WorldBend before = bend->bend;
  camera->Shake(1, 2);
  harness->StepFrames(3);
  // Compared with exactly zero, three frames after the shake was asked for: reduced motion must
  // drop the shake altogether, not merely soften it.
  EXPECT_EQ(camera->ShakeOffset(), engine::Vector3(0, 0, 0)) << "no shake";
  harness->StepSeconds(3);
  EXPECT_EQ(bend->bend.bendX, before.bendX) << "the world does not sway";
  EXPECT_EQ(bend->bend.bendY, before.bendY);
}

}  // namespace
}  // namespace plimbury_test
