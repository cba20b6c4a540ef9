/*
 * Shows the control bindings and changes them one slot at a time. A slot click stores its number
 * in waiting_ and starts a capture in the input system; Update polls for the caught press and
 * hands it to Finish, which tries it on a copy of the bindings and saves that copy only if it was
 * assigned. ShowValues redraws from the input system's bindings and waiting_, so it has to follow
 * a change to either while the box shows. Resetting, closing and disabling drop a capture still
 * pending.
 */
#include "ui/boxes/MessageControls.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "state/AllLanguages.h"
#include "state/ControlBindings.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

using engine::input::Action;
using engine::input::Bindings;
using engine::input::InputSystem;

// Shown for a slot with no name to print, such as an action without a pad button.
constexpr const char* kNoBinding = "—";

const LangText& ActionText(Action action) {
  switch (action) {
    case Action::Left: return AllLanguages::controlsLeft;
    case Action::Right: return AllLanguages::controlsRight;
    case Action::Jump: return AllLanguages::controlsJump;
    case Action::Roll: return AllLanguages::controlsRoll;
    case Action::Hoverboard: return AllLanguages::controlsHoverboard;
    case Action::Play: return AllLanguages::controlsPlay;
    // Back is served here, as would be an action added without a case of its own.
    default: return AllLanguages::controlsBack;
  }
}

InputSystem* Input() {
  engine::Engine* engine = engine::Engine::TryGet();
  return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

}  // namespace

void MessageControls::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageControls::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageControls::ButtonSlotClick>("ButtonSlotClick");
  t.Bind<&MessageControls::ButtonResetClick>("ButtonResetClick");
  t.Bind<&MessageControls::ButtonReducedMotion>("ButtonReducedMotion");
  t.Bind<&MessageControls::ButtonColorSafe>("ButtonColorSafe");
  t.Bind<&MessageControls::ButtonCloseMessage>("ButtonCloseMessage");
}

// The visitor reaches just what is listed here, so a new text field has to be added by hand.
void MessageControls::VisitRefs(engine::RefVisitor& v) {
  v(textTitle, textKeys, textPad, textNote, textMessage, textReset);
  v(textReducedMotion, valueReducedMotion, textColorSafe, valueColorSafe);
  for (TextRef& text : textActions) v(text);
  for (TextRef& text : valueSlots) v(text);
}

void MessageControls::StartShowMessage() {
  // Cleared before ShowValues, which would otherwise still draw the old slot as waiting.
  waiting_ = -1;
  ShowLabels();
  ShowValues();
  ShowMessage("");
}

void MessageControls::ShowLabels() {
  SetLangText(textTitle, AllLanguages::controlsTitle);
  SetLangText(textKeys, AllLanguages::controlsKeys);
  SetLangText(textPad, AllLanguages::controlsPad);
  SetLangText(textNote, AllLanguages::controlsNote);
  SetLangText(textReset, AllLanguages::controlsReset);
  SetLangText(textReducedMotion, AllLanguages::menuReducedMotion);
  SetLangText(textColorSafe, AllLanguages::menuColorSafe);
  // The index is cast straight to an Action, so textActions must be filled in the order of that
  // enum.
  for (size_t a = 0; a < textActions.size(); ++a) SetLangText(textActions[a], ActionText(static_cast<Action>(a)));
}

void MessageControls::ShowValues() {
  SetLangText(valueReducedMotion, Modules::reducedMotion == 1 ? AllLanguages::menuOn : AllLanguages::menuOff);
  SetLangText(valueColorSafe, Modules::colorSafe == 1 ? AllLanguages::menuOn : AllLanguages::menuOff);
  const InputSystem* input = Input();
  // Without an input system the page shows the defaults instead of empty slots.
  const Bindings bindings = input ? input->GetBindings() : Bindings::Defaults();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    engine::ui::Text* text = valueSlots[static_cast<size_t>(slot)].Get();
    if (!text) continue;
    // Slots run action by action, keys first and the pad button last. With two keys per action
    // there are three slots each: slot 7 is action 7 / 3 = 2, column 7 % 3 = 1, its second key,
    // and slot 8 is the same action's pad button.
    const auto action = static_cast<Action>(slot / kSlotsPerAction);
    const int column = slot % kSlotsPerAction;
    std::string value;
    // Tested first, so the waiting mark hides the current binding until the capture ends.
    if (slot == waiting_) {
      value = "…";
    } else if (column < engine::input::kKeySlots) {
      value = engine::input::ScancodeName(bindings.KeyAt(action, column));
    } else if (bindings.PadOf(action) != engine::input::PadButton::Count) {
      value = engine::input::PadButtonName(bindings.PadOf(action));
    }
    text->SetText(value.empty() ? kNoBinding : value);
  }
}

void MessageControls::ShowMessage(const std::string& value) {
  if (engine::ui::Text* text = textMessage.Get()) text->SetText(value);
}

void MessageControls::ButtonSlotClick(int slot) {
  if (slot < 0 || slot >= kSlotCount || closing_) return;
  InputSystem* input = Input();
  if (!input) return;
  PlayButtonSound();
  // Only one slot can wait: clicking another moves the wait there, and the redraw gives the first
  // its value back.
  waiting_ = slot;
  input->BeginCapture();
  ShowValues();
  ShowMessage(AllLanguages::controlsPress[Modules::indexLanguage]);
}

void MessageControls::Finish(const InputSystem::Capture& capture) {
  const int slot = waiting_;
  // Reset before any return, so Update stops polling and the redraws below show the slot's binding
  // again.
  waiting_ = -1;
  InputSystem* input = Input();
  if (!input || slot < 0) return;
  const auto action = static_cast<Action>(slot / kSlotsPerAction);
  const int column = slot % kSlotsPerAction;
  const bool padColumn = column == engine::input::kKeySlots;
  // Escape leaves the slot as it was; a pad button in a key slot (or a key in the pad slot) goes
  // to the pad's (or the keys') own slot of the same action.
  if (!capture.pad && capture.scancode == engine::input::hid::kEscape && action != Action::Back) {
    // For the Back action Escape is no cancel: it skips this branch and goes to AssignKey like any
    // other key.
    ShowValues();
    ShowMessage("");
    return;
  }
  // A copy, so a press that is taken or reserved leaves the input system's bindings untouched.
  Bindings bindings = input->GetBindings();
  Action other = Action::Count;
  // A key caught for the pad slot goes to column 0, the action's first key; one caught for a key
  // slot keeps its column. A pad button needs no column, as an action has just one.
  const Bindings::Result result =
      capture.pad ? bindings.AssignPad(action, capture.button, &other)
                  : bindings.AssignKey(action, padColumn ? 0 : column, capture.scancode, &other);
  const int language = Modules::indexLanguage;
  switch (result) {
    case Bindings::Result::Assigned:
      SaveControlBindings(engine::Engine::Get(), bindings);
      ShowMessage("");
      break;
    case Bindings::Result::Unchanged: ShowMessage(""); break;
    case Bindings::Result::Conflict:
      // The assign call reports through other which action holds the press, and its name is
      // appended to the message.
      ShowMessage(std::string(AllLanguages::controlsTaken[language]) + ActionText(other)[language]);
      break;
    case Bindings::Result::Reserved: ShowMessage(AllLanguages::controlsReserved[language]); break;
  }
  // Comes after the save because ShowValues reads the input system's bindings, not the copy edited
  // here.
  ShowValues();
}

void MessageControls::ButtonResetClick() {
  PlayButtonSound();
  // The capture ends before the defaults go in, so a press still awaited cannot replace one of
  // them.
  if (InputSystem* input = Input()) input->CancelCapture();
  waiting_ = -1;
  SaveControlBindings(engine::Engine::Get(), Bindings::Defaults());
  ShowValues();
  ShowMessage("");
}

void MessageControls::ButtonReducedMotion() {
  PlayButtonSound();
  // Whatever is not 1 counts as off, just as ShowValues draws it, so a tap then turns the setting
  // on.
  Modules::reducedMotion = Modules::reducedMotion == 1 ? 0 : 1;
  Modules::SaveSettingValue();
  ShowValues();
}

void MessageControls::ButtonColorSafe() {
  PlayButtonSound();
  Modules::colorSafe = Modules::colorSafe == 1 ? 0 : 1;
  Modules::SaveSettingValue();
  ShowValues();
}

void MessageControls::ButtonCloseMessage() {
  if (closing_) return;
  PlayButtonSound();
  if (InputSystem* input = Input()) input->CancelCapture();
  waiting_ = -1;
  // Keeps slot clicks, a second close and Update out while the closing clip plays.
  closing_ = true;
  if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && animator->Controller())
    animator->SetTrigger("TriClose");
  else
    Owner().SetActive(false);
}

void MessageControls::OnEnable() {
  closing_ = false;
  BackKeyRouter::Opened(Owner());
}

void MessageControls::OnDisable() {
  BackKeyRouter::Closed(Owner());
  // Covers a box hidden without ButtonCloseMessage, for example through its parent: the capture
  // would otherwise stay pending with nobody to take it.
  if (waiting_ >= 0)
    if (InputSystem* input = Input()) input->CancelCapture();
  waiting_ = -1;
}

void MessageControls::Update() {
  // A closing box takes neither captures nor the back key.
  if (closing_) return;
  if (waiting_ >= 0) {
    InputSystem* input = Input();
    InputSystem::Capture capture;
    // TakeCapture is asked each frame until it delivers; until then the slot keeps waiting.
    if (input && input->TakeCapture(capture)) Finish(capture);
    return;  // the press being caught is no back key
  }
  if (BackKeyRouter::TakeBackKey(Owner())) ButtonCloseMessage();
}

}  // namespace game
