/*
 * Builds the key and pad binding page from the input system's action list: a title bar, column
 * headers, one row of slots per action, a note, two On/Off settings, a message line and a reset
 * button. Rows are placed by arithmetic from the top of the panel, so whatever follows the list
 * moves when an action is added. Each slot button passes its own number to one shared handler on
 * MessageControls, and the same number indexes the text that shows the binding. Texts are stored
 * on the component so it can change them later.
 */
#include "content/boxes/ControlsBox.h"

#include <string>

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/boxes/MessageControls.h"

namespace game {
namespace {
// Its own namespace: the folder's files are compiled together, and the settings box has the same names.
namespace controlsbox {

using engine::Color;
using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

// BuyKeysBox.cpp has its own kPanelWidth and kPanelHeight in the enclosing unnamed namespace.
// Inside controlsbox these inner names hide them, so the two sizes can differ without a clash.
constexpr float kPanelWidth = 440, kPanelHeight = 780, kTitleHeight = 72;
constexpr float kHeaderTop = 84, kHeaderHeight = 28;
// The first row starts at 84 + 28 + 4 = 116 below the panel's top, and the next ones follow 50
// apart. The inset applies on both sides, which makes a row 440 - 32 = 408 wide.
constexpr float kRowTop = kHeaderTop + kHeaderHeight + 4, kRowHeight = 46, kRowGap = 4, kRowInset = 16;
constexpr float kSlotWidth = 84, kSlotHeight = 42, kSlotGap = 6;
constexpr int kColumns = MessageControls::kSlotsPerAction;

constexpr Color kPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr Color kTitleBar{0.06f, 0.12f, 0.25f, 1};
constexpr Color kFrame{0.45f, 0.62f, 0.95f, 1};
constexpr Color kRowPlate{1, 1, 1, 0.07f};
constexpr Color kLabel{0.9f, 0.93f, 1, 1};
constexpr Color kKeyFace{0.14f, 0.44f, 0.85f, 1};
constexpr Color kPadFace{0.36f, 0.3f, 0.72f, 1};
constexpr Color kMessage{1, 0.85f, 0.45f, 1};

// The x of a slot's centre from the row's right edge.
float SlotX(int column) {
  // Counts back from the last column, whose right edge is 10 inside the row. With three columns
  // the centres are -232, -142 and -52, that is 84 + 6 apart.
  return -10 - kSlotWidth / 2 - static_cast<float>(kColumns - 1 - column) * (kSlotWidth + kSlotGap);
}
// Centred on x from the parent's right edge.
mainpage::Place FromRight(float x, engine::Vector2 size) { return {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {x, 0}, size}; }
// The width the slots take from the row's right edge, the margin of 10 included: 3 * 84 + 2 * 6 +
// 10 = 274 for three columns. Labels use it to stop short of the first slot, so it has to change
// together with SlotX.
constexpr float kSlotsWidth = kColumns * kSlotWidth + (kColumns - 1) * kSlotGap + 10;

// Makes a caption that copes with translations of different lengths: it wraps, and shrinks from
// size down to minSize to fit its rectangle. If it is still too tall at minSize, vertical overflow
// lets the rest be drawn outside the rectangle instead of being cut off.
engine::ui::Text* FittedCaption(engine::Engine& engine, const char* name, engine::GameObject* parent,
                                const mainpage::Place& place, float size, float minSize, TextAnchor anchor,
                                const Color& color, const char* english) {
  engine::ui::Text* text = mainpage::Caption(engine, name, parent, place, size, anchor, color, english);
  text->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  text->SetBestFit(true, minSize, size);
  text->SetVerticalOverflow(engine::text::VerticalOverflow::Overflow);
  return text;
}

void BuildTitle(engine::Engine& engine, engine::GameObject* panel, MessageControls& box) {
  engine::GameObject* bar =
      mainpage::Plain(engine, "TitleBar", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTitleHeight}}, kTitleBar);
  mainpage::Picture(engine, "Icon", bar, At({0, 0.5f}, {34, 0}, {38, 38}), MainPageIcon::Gear, mainpage::kGold);
  box.textTitle = mainpage::Caption(engine, "TextTitle", bar, Fill(), 34, TextAnchor::MiddleCenter, mainpage::kGold,
                                    AllLanguages::controlsTitle[kLangEnglish]);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", bar, At({1, 0.5f}, {-32, 0}, {46, 46}),
                                                   mainpage::kRed, &box, "ButtonCloseMessage");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");
}

void BuildHeaders(engine::Engine& engine, engine::GameObject* panel, MessageControls& box) {
  engine::GameObject* header = Widget(engine, "Headers", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -kHeaderTop},
                                      {-2 * kRowInset, kHeaderHeight});
  // One header covers both key columns: its centre is halfway between -232 and -142, at -187, and
  // its width of 174 reaches from the first slot's left edge to the second's right edge. This and
  // SlotX(2) below rely on the order of two key columns, then the pad.
  const float keysX = (SlotX(0) + SlotX(1)) / 2;
  box.textKeys = FittedCaption(engine, "TextKeys", header,
                               FromRight(keysX, {2 * kSlotWidth + kSlotGap, kHeaderHeight}), 18, 12,
                               TextAnchor::MiddleCenter, kLabel, AllLanguages::controlsKeys[kLangEnglish]);
  box.textPad = FittedCaption(engine, "TextPad", header, FromRight(SlotX(2), {kSlotWidth, kHeaderHeight}),
                              18, 12, TextAnchor::MiddleCenter, kLabel, AllLanguages::controlsPad[kLangEnglish]);
}

void BuildRow(engine::Engine& engine, engine::GameObject* panel, MessageControls& box, int action) {
  const float top = kRowTop + static_cast<float>(action) * (kRowHeight + kRowGap);
  // The object's name comes from the action's name, so renaming an action also renames its row.
  const std::string name = std::string("Row") + engine::input::ActionName(static_cast<engine::input::Action>(action));
  engine::GameObject* row =
      Widget(engine, name.c_str(), panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * kRowInset, kRowHeight});
  auto* plate = row->AddComponent<engine::ui::Image>();
  plate->SetSprite(MainPageSprite(MainPageIcon::RoundedFace));
  plate->SetColor(kRowPlate);
  // The plate is only a background; it must not catch the pointer meant for the slots on it.
  plate->SetRaycastTarget(false);
  constexpr float kLeft = 12, kBeforeSlots = 6;
  // The label fills what the slots leave. On a 408 wide row it is 408 - 292 = 116 wide and runs
  // from 12 to 128, which is 6 short of the first slot at 134. Half the difference of the two
  // margins is the shift of its centre.
  box.textActions[static_cast<size_t>(action)] =
      FittedCaption(engine, "Label", row, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(kLeft - kSlotsWidth - kBeforeSlots) / 2, 0},
                                           {-(kLeft + kSlotsWidth + kBeforeSlots), -6}},
                    19, 13, TextAnchor::MiddleCenter, kLabel, AllLanguages::controlsLeft[kLangEnglish]);
  for (int column = 0; column < kColumns; ++column) {
    const std::string slotName = column < engine::input::kKeySlots ? "ButtonKey" + std::to_string(column + 1) : "ButtonPad";
    // Made without a click handler, because the handler needs the slot number as an argument and
    // is added below.
    engine::GameObject* face =
        mainpage::FaceButton(engine, slotName.c_str(), row, FromRight(SlotX(column), {kSlotWidth, kSlotHeight}),
                             column < engine::input::kKeySlots ? kKeyFace : kPadFace, nullptr, nullptr);
    // Slots are numbered row by row: with three columns, action 2 and column 1 give 2 * 3 + 1 = 7.
    // The click argument and the index into valueSlots must stay the same number, or a click would
    // change one binding while another text shows it.
    const int slot = action * kColumns + column;
    face->GetComponent<engine::ui::Button>()->onClick.AddMethod(&box, "ButtonSlotClick", slot);
    box.valueSlots[static_cast<size_t>(slot)] =
        FittedCaption(engine, "Value", face, Fill(), 18, 11, TextAnchor::MiddleCenter, mainpage::kWhite, "—");
  }
}

// A setting under the list: its label and an On/Off button.
void SettingRow(engine::Engine& engine, engine::GameObject* panel, MessageControls& box, const char* name, float top,
                MessageControls::TextRef& label, MessageControls::TextRef& value, const char* method,
                const LangText& english) {
  engine::GameObject* row =
      Widget(engine, name, panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * kRowInset, kRowHeight});
  auto* plate = row->AddComponent<engine::ui::Image>();
  plate->SetSprite(MainPageSprite(MainPageIcon::RoundedFace));
  plate->SetColor(kRowPlate);
  plate->SetRaycastTarget(false);
  // The value button is as wide as two slots and their gap, 174. Adding its margin of 10 and a gap
  // of 12 gives kRight = 196, so on a 408 wide row the label runs from 12 to 212 and the button
  // from 224 to 398.
  constexpr float kValueWidth = 2 * kSlotWidth + kSlotGap, kLeft = 12, kRight = kValueWidth + 22;
  // label and value refer to fields of the component, which is how one function fills the texts of
  // both settings.
  label = FittedCaption(engine, "Label", row, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(kLeft - kRight) / 2, 0}, {-(kLeft + kRight), -6}},
                        18, 12, TextAnchor::MiddleCenter, kLabel, english[kLangEnglish]);
  engine::GameObject* face = mainpage::FaceButton(engine, "ButtonValue", row,
                                                  FromRight(-10 - kValueWidth / 2, {kValueWidth, kSlotHeight}),
                                                  kKeyFace, &box, method);
  value = FittedCaption(engine, "Value", face, Fill(), 20, 12, TextAnchor::MiddleCenter, mainpage::kWhite,
                        AllLanguages::menuOff[kLangEnglish]);
}

engine::GameObject* Build(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* boxObject = DimmedBox(engine, kControlsBoxName, parent);
  auto* box = boxObject->AddComponent<MessageControls>();
  engine::GameObject* panel = FramedPanel(engine, boxObject, {kPanelWidth, kPanelHeight}, kFrame, kPanel);
  BuildTitle(engine, panel, *box);
  BuildHeaders(engine, panel, *box);
  for (int action = 0; action < static_cast<int>(engine::input::kActionCount); ++action) BuildRow(engine, panel, *box, action);

  // From here the positions depend on the number of actions, while the panel's height is fixed and
  // the reset button hangs from its bottom. With seven actions the list ends at 116 + 7 * 50 = 466
  // and the message line at 466 + 44 + 100 + 48 = 658; one more action adds 50, so check the room
  // above the reset button.
  const float listBottom = kRowTop + static_cast<float>(engine::input::kActionCount) * (kRowHeight + kRowGap);
  box->textNote = FittedCaption(engine, "TextNote", panel,
                                {{0, 1}, {1, 1}, {0.5f, 1}, {0, -listBottom}, {-2 * kRowInset, 40}}, 17, 12,
                                TextAnchor::MiddleCenter, kLabel, AllLanguages::controlsNote[kLangEnglish]);
  const float settingsTop = listBottom + 44;
  SettingRow(engine, panel, *box, "RowReducedMotion", settingsTop, box->textReducedMotion, box->valueReducedMotion,
             "ButtonReducedMotion", AllLanguages::menuReducedMotion);
  SettingRow(engine, panel, *box, "RowColorSafe", settingsTop + kRowHeight + kRowGap, box->textColorSafe,
             box->valueColorSafe, "ButtonColorSafe", AllLanguages::menuColorSafe);
  // Starts empty and keeps its place under the two settings, so a message appearing or going away
  // moves nothing else.
  box->textMessage = FittedCaption(engine, "TextMessage", panel,
                                   {{0, 1}, {1, 1}, {0.5f, 1}, {0, -settingsTop - 2 * (kRowHeight + kRowGap)},
                                    {-2 * kRowInset, 48}},
                                   20, 13, TextAnchor::MiddleCenter, kMessage, "");
  engine::GameObject* reset = mainpage::FaceButton(engine, "ButtonReset", panel,
                                                   At({0.5f, 0}, {0, 40}, {kPanelWidth - 60, 50}), mainpage::kTeal,
                                                   box, "ButtonResetClick");
  box->textReset = FittedCaption(engine, "Text", reset, Fill(), 22, 14, TextAnchor::MiddleCenter, mainpage::kWhite,
                                 AllLanguages::controlsReset[kLangEnglish]);

  // Hidden only after the whole tree is in place; whoever opens the page has to activate the
  // returned object.
  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  return boxObject;
}

}  // namespace controlsbox
}  // namespace

engine::GameObject* BuildControlsBox(engine::Engine& engine, engine::GameObject* parent) {
  return controlsbox::Build(engine, parent);
}

}  // namespace game
