/*
 * Drives a text field as a player would, with taps, typed text and keys, and checks the text,
 * focus, events and caret that result. NameBox builds the field on the fixture's canvas and logs
 * the text of each event, so a test injects input, steps some frames and compares the logs. A
 * press has to open an edit before typing counts. While the edit lasts the keyboard gestures are
 * off, and the tests check that they come back however it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// A name box in the middle of the screen: the field, its label with a caret, and a placeholder.
struct NameBox : uitest::UiFixture {
  // Builds the children first and hands them to the field afterwards. The listeners capture this,
  // so a NameBox must stay where it was made and not be copied or moved.
  NameBox() {
    fieldObject = Widget("Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40});
    fieldObject->AddComponent<engine::ui::Image>();
    field = fieldObject->AddComponent<engine::ui::InputField>();
    engine::GameObject* labelObject = Widget("Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, fieldObject);
    label = labelObject->AddComponent<engine::ui::Text>();
    // Leftover markup, so the first test can see that attaching the label clears it and turns rich
    // text off.
    label->SetText("<color=red>stale</color>");
    engine::GameObject* hintObject = Widget("Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, fieldObject);
    placeholder = hintObject->AddComponent<engine::ui::Text>();
    placeholder->SetText("Your name");
    engine::GameObject* caretObject = Widget("Caret", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 20}, labelObject);
    caretImage = caretObject->AddComponent<engine::ui::Image>();
    // Keeps the caret out of pointer hits, since it is drawn over the field that should get the
    // press.
    caretImage->SetRaycastTarget(false);
    caret = caretObject->GetComponent<engine::ui::RectTransform>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCaret(caret);
    field->onValueChanged.AddListener([this](const engine::MethodArg& v) { changes.push_back(v.AsString()); });
    field->onEndEdit.AddListener([this](const engine::MethodArg& v) { ends.push_back(v.AsString()); });
    Step();
  }
  // (240, 400) is the middle of the default 480 x 800 screen, where the field is centred. Anything
  // drawn above that point takes the tap instead.
  void PressField() {
    input->Tap(240, 400);
    Step(2);
  }
  // The whole string arrives as one input, so it raises at most one change event however many
  // letters it has.
  void Type(const char* utf8) {
    input->TypeText(utf8);
    Step();
  }
  void Press(engine::input::Key key) {
    input->PressKey(key);
    Step(2);
  }

  engine::GameObject* fieldObject;
  engine::ui::InputField* field;
  engine::ui::Text* label;
  engine::ui::Text* placeholder;
  engine::ui::Image* caretImage;
  engine::ui::RectTransform* caret;
  // Texts carried by the events, oldest first; the tests compare order and count, so an extra
  // event fails them too.
  std::vector<std::string> changes, ends;
};

TEST(InputField, PressTypeBackspaceAndEnterEditTheText) {
  NameBox box;
  EXPECT_FALSE(box.label->RichText()) << "typed text shows as typed, markup and all";
  EXPECT_EQ(box.label->GetText(), "");
  EXPECT_TRUE(box.placeholder->Enabled());
  box.Type("ignored");
  EXPECT_EQ(box.field->GetText(), "") << "no typing before the field is pressed";

  box.PressField();
  ASSERT_TRUE(box.field->IsFocused());
  EXPECT_EQ(engine::ui::InputField::Focused(), box.field);
  EXPECT_FALSE(box.input->KeyGestures()) << "typing W, A, S, D or Space must not swipe";
  box.Type("Ana");
  box.Type(" Łukasz");
  EXPECT_EQ(box.label->GetText(), "Ana Łukasz");
  EXPECT_FALSE(box.placeholder->Enabled());
  box.Press(engine::input::Key::Backspace);  // a two-byte letter goes whole
  box.Press(engine::input::Key::Backspace);
  EXPECT_EQ(box.field->GetText(), "Ana Łuka");
  EXPECT_EQ(box.changes, (std::vector<std::string>{"Ana", "Ana Łukasz", "Ana Łukas", "Ana Łuka"}));
  // Changing the text is not ending the edit: onEndEdit stays silent until Enter.
  EXPECT_TRUE(box.ends.empty());

  box.Press(engine::input::Key::Enter);
  EXPECT_FALSE(box.field->IsFocused());
  EXPECT_EQ(box.ends, (std::vector<std::string>{"Ana Łuka"}));
  EXPECT_TRUE(box.input->KeyGestures()) << "the gestures come back once the edit ends";
  // With the edit over, neither letters nor Backspace may reach the field.
  box.Type("x");
  box.Press(engine::input::Key::Backspace);
  EXPECT_EQ(box.field->GetText(), "Ana Łuka");

  // Emptied by Backspace: the placeholder shows again.
  box.PressField();
  // "Ana Łuka" is eight letters but nine bytes in UTF-8, so eight presses empty it just when each
  // one removes a letter rather than a byte.
  for (int i = 0; i < 8; ++i) box.Press(engine::input::Key::Backspace);
  box.Press(engine::input::Key::Backspace);  // on an empty text: nothing, no event
  EXPECT_EQ(box.field->GetText(), "");
  EXPECT_TRUE(box.placeholder->Enabled());
  EXPECT_EQ(box.changes.back(), "");
  // Four changes from the first edit and eight from the deletions make 12; the press on the empty
  // text adds none.
  EXPECT_EQ(box.changes.size(), 12u);
}

TEST(InputField, PressElsewhereOrHidingEndsTheEditButPressesOnTheFieldDoNot) {
  NameBox box;
  box.PressField();
  box.Type("Kim");
  box.PressField();  // a second press on the field keeps editing
  EXPECT_TRUE(box.field->IsFocused());
  EXPECT_TRUE(box.ends.empty());

  // The field covers x 140 to 340 and y 380 to 420, so this point misses it.
  box.input->Tap(20, 20);  // empty screen
  box.Step(2);
  EXPECT_FALSE(box.field->IsFocused());
  EXPECT_EQ(box.ends, (std::vector<std::string>{"Kim"}));

  // A panel drawn over the field takes the press: that is a press elsewhere too.
  box.PressField();
  // Created after the field, so it is drawn on top, and at 300 x 100 it hides the field
  // completely.
  engine::GameObject* cover = box.Widget("Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
  cover->AddComponent<engine::ui::Image>();
  box.Step();
  box.input->Tap(240, 400);
  box.Step(2);
  EXPECT_FALSE(box.field->IsFocused());
  EXPECT_EQ(box.ends.size(), 2u);
  // The cover has to go before the next PressField, or it would take that tap as well.
  box.Engine().DestroyImmediate(cover);

  // Hiding the box that holds the field ends the edit and gives the gestures back.
  box.PressField();
  ASSERT_TRUE(box.field->IsFocused());
  box.fieldObject->SetActive(false);
  // No frame is stepped after hiding: the edit has to end inside SetActive itself, not at the next
  // update.
  EXPECT_FALSE(box.field->IsFocused());
  EXPECT_EQ(engine::ui::InputField::Focused(), nullptr);
  EXPECT_TRUE(box.input->KeyGestures());
  EXPECT_EQ(box.ends.size(), 3u);

  // Not interactable: a press does not start an edit.
  box.fieldObject->SetActive(true);
  // The field is shown again first, so that the refused press can be put down to this flag and not
  // to a hidden object.
  box.field->SetInteractable(false);
  box.PressField();
  EXPECT_FALSE(box.field->IsFocused());
}

TEST(InputField, OnlyOneFieldEditsAtATime) {
  NameBox box;
  // Centred 150 above the first field, it covers y 530 to 570 and does not overlap it; the tap at
  // y 550 hits this one alone.
  engine::GameObject* otherObject = box.Widget("Other", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {200, 40});
  otherObject->AddComponent<engine::ui::Image>();
  auto* other = otherObject->AddComponent<engine::ui::InputField>();
  box.Step();
  box.PressField();
  box.input->Tap(240, 550);
  box.Step(2);
  EXPECT_FALSE(box.field->IsFocused());
  EXPECT_TRUE(other->IsFocused());
  box.Type("zz");
  EXPECT_EQ(other->GetText(), "zz");
  EXPECT_EQ(box.field->GetText(), "");
  box.Press(engine::input::Key::Enter);
  // The first field had already turned the gestures off. Had the second one taken that for the
  // setting to restore, Enter would leave them off for good.
  EXPECT_TRUE(box.input->KeyGestures()) << "handing the focus over must not lose the saved setting";
}

TEST(InputField, ContentTypesAndTheLimitCleanTheText) {
  using Type = engine::ui::InputContentType;
  struct Case {
    Type type;
    // Counted in letters, not bytes; 0 means no limit.
    int limit;
    const char* in;
    const char* out;
  };
  // A minus survives at the front of an integer but not later, so "-12a-3.5" becomes "-1235". A
  // name loses leading spaces and marks, has doubled ones reduced to one and gets a capital at
  // each word. The space before a dropped "3" stays, which is why one result ends in a space. The
  // limit applies to the cleaned text: "ab cd" cut to 4 is "Ab C", with the space counted.
  const Case cases[] = {
      {Type::Standard, 0, "a\tb\nc\x7F<b>", "abc<b>"},
      {Type::Standard, 3, "日本語です", "日本語"},
      {Type::Standard, 0, "bad\xFF byte", "bad byte"},
      {Type::IntegerNumber, 0, "-12a-3.5", "-1235"},
      {Type::IntegerNumber, 2, "9876", "98"},
      {Type::Name, 0, "  john  o'neil--x 3", "John O'neil-x "},
      {Type::Name, 0, "иван петров", "Иван Петров"},
      {Type::Name, 0, "'-élodie", "Élodie"},
      {Type::Name, 4, "ab cd", "Ab C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(engine::ui::InputField::Clean(c.in, c.type, c.limit), c.out);
  }

  // Typing past the limit keeps what fits; a number field drops letters as they come.
  NameBox box;
  box.field->characterLimit = 4;
  box.field->contentType = Type::IntegerNumber;
  box.PressField();
  // The x is dropped and "-12" is left, three of the four places. The next input, "345", then has
  // room for its 3 alone.
  box.Type("-1x2");
  box.Type("345");
  EXPECT_EQ(box.field->GetText(), "-123");
  EXPECT_EQ(box.changes, (std::vector<std::string>{"-12", "-123"}));
  box.field->SetText("77");
  // Changes the label but raises no event, so the last logged change is still "77".
  box.field->SetTextWithoutNotify("88");
  EXPECT_EQ(box.changes.back(), "77");
  EXPECT_EQ(box.label->GetText(), "88");
}

TEST(InputField, HeldBackspaceRepeatsAndTheCaretFollowsTheText) {
  NameBox box;
  EXPECT_FALSE(box.caretImage->Enabled()) << "no caret while not editing";
  box.PressField();
  box.Type("abcdefghij");
  const float endX = box.caret->AnchoredPosition().x;
  EXPECT_GT(endX, 20.0f) << "the caret sits after the last letter";

  // The key stays down until the matching call with false, which is what starts the repeat.
  box.input->InjectKey(engine::input::Key::Backspace, true);
  box.Step(30);  // half a second: one deletion at the press only
  EXPECT_EQ(box.field->GetText(), "abcdefghi");
  // 12 frames are 0.2 s, room for about four deletions. The check asks for at least three, from 9
  // letters down to 6, so that frame rounding cannot fail it.
  box.Step(12);  // then one every 0.05 s
  EXPECT_LE(box.field->GetText().size(), 6u);
  box.input->InjectKey(engine::input::Key::Backspace, false);
  box.Step(2);
  // Measured two frames after the release, so that the field has seen it; the 20 frames that
  // follow would be time for several more repeats.
  const size_t left = box.field->GetText().size();
  box.Step(20);
  EXPECT_EQ(box.field->GetText().size(), left) << "released: no more deletions";
  EXPECT_LT(box.caret->AnchoredPosition().x, endX);

  // The caret blinks while editing and goes when the edit ends.
  bool seenLit = false, seenDark = false;
  // 70 frames are a little over a second, and the caret has to be seen both lit and dark within
  // them.
  for (int i = 0; i < 70; ++i) {
    box.Step();
    (box.caretImage->Enabled() ? seenLit : seenDark) = true;
  }
  EXPECT_TRUE(seenLit);
  EXPECT_TRUE(seenDark);
  box.Press(engine::input::Key::Enter);
  EXPECT_FALSE(box.caretImage->Enabled());
}

}  // namespace
