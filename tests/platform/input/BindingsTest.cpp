// The table of keys and pad buttons per action: assignments, refusals and the saved text.
#include <gtest/gtest.h>

#include "platform/input/Bindings.h"

namespace {

using engine::input::Action;
using engine::input::Bindings;
using engine::input::PadButton;
namespace hid = engine::input::hid;

// Action::Count serves as "no action" in both the conflict and the owner column. A reserved key
// ends with no owner, while a conflicting one stays with the action that had it: Escape asked for
// Roll is refused naming Back, and Back still performs it.
TEST(Bindings, AssignmentsAndConflicts) {
  constexpr int kQ = 20, kE = 8;
  struct Case {
    const char* what;
    Action action;
    int slot;
    int scancode;
    Bindings::Result result;
    Action conflict;       // the action named by a refusal
    Action ownerAfter;     // who performs the key afterwards
  };
  const Case cases[] = {
      {"a free key", Action::Jump, 1, kQ, Bindings::Result::Assigned, Action::Count, Action::Jump},
      {"the slot's own key", Action::Jump, 0, hid::kUp, Bindings::Result::Unchanged, Action::Count, Action::Jump},
      {"another action's key", Action::Jump, 1, hid::kLeft, Bindings::Result::Conflict, Action::Left, Action::Left},
      {"the back key for a move", Action::Roll, 0, hid::kEscape, Bindings::Result::Conflict, Action::Back, Action::Back},
      {"full screen", Action::Hoverboard, 1, hid::kF11, Bindings::Result::Reserved, Action::Count, Action::Count},
      {"typing's backspace", Action::Play, 0, hid::kBackspace, Bindings::Result::Reserved, Action::Count, Action::Count},
      {"the free second slot", Action::Hoverboard, 1, kE, Bindings::Result::Assigned, Action::Count, Action::Hoverboard},
      {"no key", Action::Left, 0, 0, Bindings::Result::Reserved, Action::Count, Action::Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bindings bindings = Bindings::Defaults();
    // Preset to Count, so the check below also fails if an assigned, unchanged or reserved key
    // writes an action here.
    Action conflict = Action::Count;
    EXPECT_EQ(bindings.AssignKey(c.action, c.slot, c.scancode, &conflict), c.result);
    EXPECT_EQ(conflict, c.conflict);
    EXPECT_EQ(bindings.ActionOfKey(c.scancode), c.ownerAfter);
    if (c.result == Bindings::Result::Assigned) {
      EXPECT_EQ(bindings.KeyAt(c.action, c.slot), c.scancode);
    } else {
      // Unchanged ends here too. The whole table is compared, so a key lost from some other action
      // would show.
      EXPECT_EQ(bindings, Bindings::Defaults()) << "a refusal changes nothing";
    }
  }
}

TEST(Bindings, AKeyMovedToTheOtherSlotOfItsActionTradesPlaces) {
  Bindings bindings = Bindings::Defaults();
  // Left already owns this key in slot 0, so the move is Assigned and not a Conflict. The A key it
  // displaces from slot 1 goes to slot 0, and Left keeps both keys.
  EXPECT_EQ(bindings.AssignKey(Action::Left, 1, hid::kLeft), Bindings::Result::Assigned);
  EXPECT_EQ(bindings.KeyAt(Action::Left, 1), hid::kLeft);
  EXPECT_EQ(bindings.KeyAt(Action::Left, 0), hid::kA);
}

TEST(Bindings, PadButtonsAreRefusedWhenTakenOrFixed) {
  Bindings bindings = Bindings::Defaults();
  Action conflict = Action::Count;
  // X is Hoverboard's button by default. The calls below omit the conflict pointer, which is
  // optional.
  EXPECT_EQ(bindings.AssignPad(Action::Jump, PadButton::X, &conflict), Bindings::Result::Conflict);
  EXPECT_EQ(conflict, Action::Hoverboard);
  EXPECT_EQ(bindings.AssignPad(Action::Jump, PadButton::Start), Bindings::Result::Reserved);
  EXPECT_EQ(bindings.AssignPad(Action::Jump, PadButton::DpadUp), Bindings::Result::Reserved);
  // An action holds one pad button, so Y replaces A for Jump instead of joining it.
  EXPECT_EQ(bindings.AssignPad(Action::Jump, PadButton::Y), Bindings::Result::Assigned);
  EXPECT_EQ(bindings.ActionOfPad(PadButton::Y), Action::Jump);
  EXPECT_EQ(bindings.ActionOfPad(PadButton::A), Action::Count) << "the old button is free again";
}

TEST(Bindings, TheSavedTextReadsBackAndDamageFallsBackToTheDefaults) {
  Bindings changed = Bindings::Defaults();
  ASSERT_EQ(changed.AssignKey(Action::Jump, 1, 20), Bindings::Result::Assigned);
  ASSERT_EQ(changed.AssignPad(Action::Roll, PadButton::Y), Bindings::Result::Assigned);
  Bindings read;
  EXPECT_TRUE(Bindings::Parse(changed.Serialize(), read));
  EXPECT_EQ(read, changed);

  struct Damaged {
    const char* text;
    bool keepsJumpQ;  // the sound entry of the text is still taken
  };
  // An entry reads action=key,key,button, and the button may be empty. A broken number or unknown
  // action costs just its own entry, but a doubled, reserved or fixed assignment drops the whole
  // text: in the third row 82 stands under both Jump and Left, so Jump loses its 20 as well.
  const Damaged damaged[] = {
      {"Jump=82,20,;Roll=81,x,B", true},            // a broken number: Roll keeps its defaults
      {"Jump=82,20,;Nonsense=1,2,", true},          // an unknown action
      {"Jump=82,20,;Left=82,4,", false},            // a key doubled between actions: all defaults
      {"Jump=82,68,", false},                       // a reserved key
      {"Jump=82,20,Start", false},                  // a fixed pad button
  };
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.text);
    // The table is reused across rows, so Parse has to overwrite it even when it returns false:
    // the third row starts with the 20 that the second row left in Jump and must end with W. False
    // therefore means that something was damaged, not that the table holds nothing but defaults.
    EXPECT_FALSE(Bindings::Parse(d.text, read));
    EXPECT_EQ(read.KeyAt(Action::Jump, 1), d.keepsJumpQ ? 20 : hid::kW);
    EXPECT_EQ(read.KeyAt(Action::Roll, 0), hid::kDown);
  }
}

}  // namespace
