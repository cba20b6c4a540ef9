/*
 * Edits one line of text, changing it only at its end. Typed text, deletions and SetText all pass
 * through Clean and then Assign, which stores the result, refreshes the label and placeholder
 * through ShowText and tells the listeners if asked. ActivateInputField and EndEdit bracket an
 * edit: the first takes the class-wide current_ and switches key gestures off, the second gives
 * both back. Between them, Update polls the input each frame and moves the caret.
 */
#include "platform/ui/InputField.h"

#include <clocale>
#include <cwctype>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/input/InputSystem.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Letter classes of the C.UTF-8 locale, whatever the process locale is.
locale_t Utf8Locale() {
  // Created once, on first use, and kept; it is null if the system lacks this locale, so callers
  // check it.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

// ASCII is settled without the locale; if the locale is missing, nothing beyond ASCII counts as a
// letter.
bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const locale_t locale = Utf8Locale();
  return locale && iswalpha_l(static_cast<wint_t>(c), locale);
}

// Control characters, line and paragraph separators and the replacement of broken bytes never go in.
bool IsPrintable(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0x2028 && c != 0x2029 && c != 0xFFFD;
}

char32_t UpperOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  const locale_t locale = Utf8Locale();
  return c >= 0x80 && locale ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale)) : c;
}

engine::input::InputSystem* Input() {
  engine::Engine* engine = engine::Engine::TryGet();
  return engine ? engine->GetSystem<engine::input::InputSystem>() : nullptr;
}

}  // namespace

// Filters code point by code point, each judged against what was kept so far. As a Name, " john
// o'neil" becomes "John O'neil": the leading and second space go, and the n stays small because it
// follows an apostrophe, not a space.
std::string InputField::Clean(std::string_view value, InputContentType type, int limit) {
  std::u32string decoded;
  engine::text::DecodeUtf8(value, decoded);
  std::u32string kept;
  kept.reserve(decoded.size());
  for (char32_t c : decoded) {
    // Counts kept characters, so dropped ones use up none of the limit.
    if (limit > 0 && static_cast<int>(kept.size()) >= limit) break;
    if (!IsPrintable(c)) continue;
    switch (type) {
      case InputContentType::Standard:
      case InputContentType::Password:
        kept.push_back(c);
        break;
      case InputContentType::IntegerNumber:
        // The minus depends on what was kept, not on its place in the input: "a-5" gives "-5",
        // while "1-5" gives "15".
        if ((c >= '0' && c <= '9') || (c == '-' && kept.empty())) kept.push_back(c);
        break;
      case InputContentType::Name: {
        // Treating an empty start as a space both drops leading spaces and makes the first letter
        // upper case.
        const char32_t before = kept.empty() ? U' ' : kept.back();
        if (IsLetter(c)) {
          kept.push_back(before == U' ' ? UpperOf(c) : c);
        } else if (c == U' ' || c == 0x3000) {
          if (before != U' ') kept.push_back(U' ');  // no leading or doubled spaces
        } else if (c == U'\'' || c == U'-' || c == 0x2019) {
          if (IsLetter(before)) kept.push_back(c);
        }
        break;
      }
    }
  }
  return engine::text::EncodeUtf8(kept);
}

void InputField::SetText(std::string_view value) { Assign(Clean(value, contentType, characterLimit), true); }

void InputField::SetTextWithoutNotify(std::string_view value) {
  Assign(Clean(value, contentType, characterLimit), false);
}

// Expects text already cleaned. The text and label are updated before the event, so a listener
// that reads the field sees the new state, and one that sets the same text again stops at the
// first line.
void InputField::Assign(std::string value, bool notify) {
  if (value == text_) return;
  text_ = std::move(value);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* label) {
  textComponent_ = label;
  if (label) label->SetRichText(false);
  ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  ShowText();
}

void InputField::SetCaret(RectTransform* caret) {
  caret_ = caret;
  SetCaretShown(false);
}

void InputField::ShowText() {
  if (Text* label = textComponent_.Get()) {
    if (contentType == InputContentType::Password) {
      std::u32string decoded;
      engine::text::DecodeUtf8(text_, decoded);
      std::string dots;
      // One dot per code point, not per byte, or a two-byte letter would show two.
      for (size_t i = 0; i < decoded.size(); ++i) dots += "\u2022";
      label->SetText(dots);
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

// Does nothing if the field is already focused or not usable.
void InputField::ActivateInputField() {
  if (focused_ || !Usable()) return;
  // The other field must end first: its EndEdit restores the gestures setting, which is then saved
  // here. In the opposite order this field would save the "off" state and leave it behind.
  if (InputField* other = current_.Get(); other && other != this) other->DeactivateInputField();
  focused_ = true;
  current_ = this;
  if (engine::input::InputSystem* input = Input()) {
    savedKeyGestures_ = input->KeyGestures();
    input->SetKeyGestures(false);
  }
  if (engine::Engine* engine = engine::Engine::TryGet()) focusTime_ = engine->Time().unscaledTime;
  PlaceCaret(focusTime_);
}

void InputField::DeactivateInputField() { EndEdit(true); }

// The single way out of an edit. Clearing focused_ first makes further calls harmless, such as
// OnDestroy after OnDisable, and the event comes last so a listener may start a new edit without
// having it undone here.
void InputField::EndEdit(bool notify) {
  if (!focused_) return;
  focused_ = false;
  if (current_.Get() == this) current_.Reset();
  if (engine::input::InputSystem* input = Input()) input->SetKeyGestures(savedKeyGestures_);
  SetCaretShown(false);
  if (notify) onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  ActivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // A copy of a field that was editing starts idle: only the one being edited holds the focus.
  if (focused_ && current_.Get() != this) focused_ = false;
  ShowText();
  SetCaretShown(false);
}

void InputField::OnDisable() {
  // Hiding the box that holds the field ends the edit and what was typed still counts; when the
  // field goes with its tree (a scene change, the game closing) nothing is told any more.
  bool destroyed = false;
  // Starts at the field's own object and climbs, so a destroy queued on any ancestor counts too.
  for (const engine::GameObject* up = &Owner(); up && !destroyed; up = up->Parent()) destroyed = up->IsDestroyQueued();
  EndEdit(!destroyed);
  Selectable::OnDisable();
}

// Ends an edit that is still running without telling listeners, so current_ and the gestures
// setting are still put back.
void InputField::OnDestroy() { EndEdit(false); }

// Looks only at touches that began this frame; one outside the field is enough, and pressing empty
// space counts as outside.
bool InputField::PressedElsewhere() const {
  const engine::input::InputSystem* input = Input();
  if (!input) return false;
  for (const engine::input::Touch& touch : input->Touches()) {
    if (touch.phase != engine::input::TouchPhase::Began) continue;
    // The topmost widget under the press decides: a box drawn over the field covers it.
    const engine::Engine* engine = engine::Engine::TryGet();
    const UiSystem* ui = engine ? engine->GetSystem<UiSystem>() : nullptr;
    bool onField = false;
    if (ui) {
      const Graphic* hit = ui->Raycast(touch.position);
      // Widgets below the field's object, such as a label placed there, count as the field itself.
      onField = hit && (&hit->Owner() == &Owner() || hit->Owner().IsDescendantOf(Owner()));
    } else if (const auto* rect = Owner().GetComponent<RectTransform>()) {
      onField = rect->ContainsPixel(touch.position);
    }
    if (!onField) return true;
  }
  return false;
}

void InputField::DeleteLast() {
  if (text_.empty()) return;
  // Steps back over UTF-8 continuation bytes to the lead byte, so a multi-byte character goes as a
  // whole: for the bytes C3 A9, end moves from A9 to C3.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  std::string shorter = text_.substr(0, end);
  // A name may end in a space now that ends nothing; cleaning keeps the rest as it was.
  Assign(Clean(shorter, contentType, characterLimit), true);
}

// Cleans the whole text, not just the new piece, because the limit and the name rules depend on
// what comes before: "b" after "Ann" stays small, but alone it would become "B".
void InputField::Append(std::string_view typed) {
  if (typed.empty()) return;
  std::string longer = text_;
  longer.append(typed);
  Assign(Clean(longer, contentType, characterLimit), true);
}

// The checks that end the edit run first, so input from that frame is not added to the text.
void InputField::Update() {
  if (!focused_) return;
  if (!Usable()) {
    EndEdit(true);
    return;
  }
  if (PressedElsewhere()) {
    EndEdit(true);
    return;
  }
  engine::input::InputSystem* input = Input();
  engine::Engine& engine = engine::Engine::Get();
  const double now = engine.Time().unscaledTime;
  if (input) {
    // Each press deletes one character at once and restarts the delay. With the defaults, a press
    // at 10.0 s repeats from 10.5 s, then every 0.05 s, at most once a frame.
    if (const int presses = input->KeyPresses(engine::input::Key::Backspace); presses > 0) {
      for (int i = 0; i < presses; ++i) DeleteLast();
      nextRepeat_ = now + repeatDelay;
    } else if (input->GetKey(engine::input::Key::Backspace) && now >= nextRepeat_) {
      DeleteLast();
      nextRepeat_ = now + repeatInterval;
    }
    Append(input->TypedText());
    // Handled after the typed text, so characters arriving in the same frame as Enter are part of
    // the result.
    if (input->GetKeyDown(engine::input::Key::Enter)) {
      EndEdit(true);
      return;
    }
  }
  PlaceCaret(now);
}

void InputField::SetCaretShown(bool shown) {
  RectTransform* caret = caret_.Get();
  if (!caret) return;
  // Toggles the caret's graphic and leaves its object active.
  if (Graphic* graphic = caret->Owner().GetComponent<Graphic>()) graphic->SetEnabled(shown);
}

void InputField::PlaceCaret(double now) {
  RectTransform* caret = caret_.Get();
  if (!caret) return;
  bool lit = true;
  if (caretBlinkRate > 0) {
    const double phase = (now - focusTime_) * caretBlinkRate;
    // The fraction of the phase decides: lit for the first half of each blink. At 0.85 blinks per
    // second, 1 s after focus gives 0.85, so it is dark.
    lit = phase - static_cast<double>(static_cast<int64_t>(phase)) < 0.5;
  }
  SetCaretShown(lit);
  Text* label = textComponent_.Get();
  if (!label) return;
  // After the last character of the last line, from the label's bottom-left corner.
  const engine::text::TextLayout& layout = label->Layout();
  // Falls back to the label's set size when the layout reports none.
  const float size = layout.UsedFontSize() > 0 ? layout.UsedFontSize() : label->FontSize();
  float x = 0, baseline = 0;
  if (!layout.Lines().empty()) {
    const engine::text::TextLine& line = layout.Lines().back();
    x = line.x + line.width;
    baseline = line.baseline;
  }
  caret->SetAnchors({0, 0}, {0, 0});
  caret->SetPivot({0, 0});
  caret->SetSizeDelta({caretWidth, size * 1.15f});
  // For size 20 the caret is 23 high and starts 5 below the baseline, so it also spans descenders.
  caret->SetAnchoredPosition({x, baseline - size * 0.25f});
}

void InputField::VisitRefs(engine::RefVisitor& visitor) {
  Selectable::VisitRefs(visitor);
  visitor(textComponent_, placeholder_, caret_);
  onValueChanged.VisitRefs(visitor);
  onEndEdit.VisitRefs(visitor);
}

}  // namespace engine::ui
