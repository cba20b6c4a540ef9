#pragma once
// A one-line text box the player types into (a name box). A press on it starts the edit, a press
// anywhere else, Enter, or hiding the field ends it. While it edits, the text typed and Backspace
// (held: repeating) change its text at the end, a caret blinks after the last character, and the
// keyboard's swipe and tap gestures are off, so typing never moves the hero.
//
// The shown text goes to a text widget (with markup off: what was typed is what shows); a
// placeholder graphic shows while the text is empty. onValueChanged gets the text after every
// change, onEndEdit the text when an edit ends.
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

enum class InputContentType : uint8_t {
  Standard,       // any printable character
  IntegerNumber,  // digits, with one leading '-'
  Name,           // letters, spaces between words, ' and -; each word starts upper case
  Password,       // any printable character, shown as dots
};

class InputField : public Selectable {
  ENGINE_COMPONENT(InputField)
 public:
  UiEvent onValueChanged;  // the new text (string)
  UiEvent onEndEdit;       // the text as the edit ended (string)

  // Characters (code points) the text may hold; 0 for no limit.
  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it lit
  float caretWidth = 2;
  // Backspace held: the first repeat after this delay, then one per interval (seconds).
  float repeatDelay = 0.5f, repeatInterval = 0.05f;

  const std::string& GetText() const { return text_; }
  // Cleaned to the content type and cut to the limit; onValueChanged runs when the text changed.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  Text* TextComponent() const { return textComponent_.Get(); }
  // The label that shows the text; its markup is turned off.
  void SetTextComponent(Text* label);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);
  // A rect moved to the end of the text while editing (a thin image); hidden otherwise. It should
  // sit under the text label's object.
  RectTransform* Caret() const { return caret_.Get(); }
  void SetCaret(RectTransform* caret);

  bool IsFocused() const { return focused_; }
  // Starts or ends the edit as a press on the field or elsewhere would.
  void ActivateInputField();
  void DeactivateInputField();
  // The field being edited, if any: one at a time.
  static InputField* Focused() { return current_.Get(); }

  uint32_t PointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& visitor) override;

  // The text kept from value under a content type and limit (also for showing saved names).
  static std::string Clean(std::string_view value, InputContentType type, int limit);

 private:
  void Assign(std::string value, bool notify);
  void Append(std::string_view typed);
  void DeleteLast();
  void EndEdit(bool notify);
  bool PressedElsewhere() const;
  void ShowText();
  void PlaceCaret(double now);
  void SetCaretShown(bool shown);

  std::string text_;
  engine::Ref<Text> textComponent_;
  engine::Ref<Graphic> placeholder_;
  engine::Ref<RectTransform> caret_;
  bool focused_ = false;
  bool savedKeyGestures_ = true;
  double focusTime_ = 0;
  double nextRepeat_ = 0;
  static inline engine::Ref<InputField> current_;
};

}  // namespace engine::ui
