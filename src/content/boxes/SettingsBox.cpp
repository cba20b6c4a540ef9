/*
 * Builds the settings box: a title bar, a column of rows and two wide buttons, all stored in or
 * bound to one MessageSetting. Row lays out the plate and label, and the caller then adds a value
 * to the row it returns: a button, a plate that only shows, a flag button or a slider. Clicks and
 * slider moves reach MessageSetting by method name, so the strings here must match its methods.
 * BuildSettingsBox also links the language list and the controls page, and sets the drawing order
 * among them.
 */
#include "content/boxes/SettingsBox.h"

#include "content/boxes/ControlsBox.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Flags.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageListLanguage.h"
#include "ui/boxes/MessageSetting.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using mainpage::At;
using mainpage::Fill;
using mainpage::Place;
using engine::text::TextAnchor;

// The eleven rows have to fit between the title bar and the wide buttons. A row takes 52 with its
// gap, so the last one starts at 82 + 10 * 52 = 602 and ends at 652, which leaves 128 of the 780
// for the buttons. Another row would take 52 of that.
constexpr float kPanelWidth = 440, kPanelHeight = 780;
constexpr float kTitleHeight = 72;
constexpr float kRowTop = 82, kRowHeight = 50, kRowGap = 2, kRowInset = 16;
constexpr float kValueWidth = 150, kValueHeight = 42;

constexpr Color kPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr Color kTitleBar{0.06f, 0.12f, 0.25f, 1};
constexpr Color kFrame{0.45f, 0.62f, 0.95f, 1};
constexpr Color kRowPlate{1, 1, 1, 0.07f};
constexpr Color kLabel{0.9f, 0.93f, 1, 1};
constexpr Color kValueFace{0.14f, 0.44f, 0.85f, 1};
constexpr Color kShownOnly{0.35f, 0.4f, 0.5f, 1};  // a value the player cannot change here
constexpr Color kTrack{0, 0, 0, 0.35f};

// A row of the panel: a faint plate with the label on its left; returns the row.
engine::GameObject* Row(engine::Engine& engine, engine::GameObject* panel, const char* name, int index,
                        engine::Ref<engine::ui::Text>& label, const LangText& key) {
  // Measured down from the panel's top edge, hence the minus sign in the position below: index 3
  // gives 82 + 3 * 52 = 238. The row stretches with the panel and is inset 16 on each side, so it
  // is 408 wide in a 440 panel.
  const float top = kRowTop + static_cast<float>(index) * (kRowHeight + kRowGap);
  engine::GameObject* row =
      Widget(engine, name, panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * kRowInset, kRowHeight});
  auto* plate = row->AddComponent<engine::ui::Image>();
  plate->SetSprite(MainPageSprite(MainPageIcon::RoundedFace));
  plate->SetColor(kRowPlate);
  // The plate is only a backdrop, so it lets presses through.
  plate->SetRaycastTarget(false);
  // The label takes what the value leaves, and shrinks to fit two lines where a text needs them.
  constexpr float kLeft = 14, kRight = kValueWidth + 24;
  // The area is narrowed by both margins and moved by half their difference. With margins of 14
  // and 174 in a 408-wide row it is 220 wide and runs from 14 to 234.
  engine::GameObject* caption =
      Widget(engine, "Label", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {(kLeft - kRight) / 2, 0}, {-(kLeft + kRight), -6});
  engine::ui::Text* text = Label(*caption, kLangEnglish, 20, TextAnchor::MiddleLeft, kLabel);
  text->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  text->SetBestFit(true, 15, 20);
  // Text that is still too tall at the smallest size of 15 runs past its area instead of being
  // cut.
  text->SetVerticalOverflow(engine::text::VerticalOverflow::Overflow);
  text->SetText(key[kLangEnglish]);
  label = text;
  return row;
}

// Shared by the value buttons, the shown-only plate and the slider, so one change here moves the
// whole right-hand column. The label's right margin is worked out from the same width.
Place ValuePlace() { return At({1, 0.5f}, {-10, 0}, {kValueWidth, kValueHeight}); }

// Each value starts as the English menuOn text, whatever its row, so what is seen right after the
// build says nothing about the real setting.
engine::ui::Text* ValueCaption(engine::Engine& engine, engine::GameObject* face, const Place& place) {
  return mainpage::Caption(engine, "Value", face, place, 20, TextAnchor::MiddleCenter, mainpage::kWhite,
                           AllLanguages::menuOn[kLangEnglish]);
}

// The value button at the row's right end; its click calls the box's method.
engine::Ref<engine::ui::Text> ValueButton(engine::Engine& engine, engine::GameObject* row, MessageSetting& box,
                                  const char* method) {
  engine::GameObject* face = mainpage::FaceButton(engine, "ButtonValue", row, ValuePlace(), kValueFace, &box, method);
  return ValueCaption(engine, face, Fill());
}

// Like ValueButton, but the face also holds a flag, so the caption cannot fill it.
void BuildLanguageValue(engine::Engine& engine, engine::GameObject* row, MessageSetting& box) {
  engine::GameObject* face =
      mainpage::FaceButton(engine, "ButtonValue", row, ValuePlace(), kValueFace, &box, "ButtonLanguageClick");
  engine::GameObject* flagObject = Widget(engine, "IconFlag", face, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0},
                                          {kFlagWidth * 0.6f, kFlagHeight * 0.6f});
  auto* flag = flagObject->AddComponent<engine::ui::Image>();
  flag->SetSprite(LanguageAssets::Flag(kLangEnglish));
  // The flag lies over the face and must let presses through to the button.
  flag->SetRaycastTarget(false);
  box.iconFlag = flag;
  // This is where the flag ends: its left margin of 12 plus its scaled width. Moving the caption
  // by half of it and narrowing it by all of it keeps the right edge in place and starts the text
  // just after the flag.
  constexpr float kCodeLeft = 12 + kFlagWidth * 0.6f;
  box.valueLanguage = ValueCaption(engine, face, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {kCodeLeft / 2, 0}, {-kCodeLeft, 0}});
}

// Sets up the sensitivity slider as a range from 0 to 1. The clear image on the area is there to
// be pressed, since a slider needs something under the pointer.
void BuildSlider(engine::Engine& engine, engine::GameObject* row, MessageSetting& box) {
  engine::GameObject* area = mainpage::Rect(engine, "SliderSensitivity", row, ValuePlace());
  // The whole area takes presses and drags; the track, fill and handle only show the value.
  area->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
  auto* slider = area->AddComponent<engine::ui::Slider>();
  slider->SetRange(0, 1);
  mainpage::Plain(engine, "Track", area, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-8, 10}}, kTrack);
  // The fill and handle areas share the track's inset of 8, so in a 150-wide place all three are
  // 142 wide and the fill's end lines up with the middle of the handle.
  engine::GameObject* fillArea = mainpage::Rect(engine, "FillArea", area, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                                           {-8, 10}});
  engine::GameObject* fill = mainpage::Plain(engine, "Fill", fillArea, Fill(), mainpage::kGold);
  engine::GameObject* handleArea = mainpage::Rect(engine, "HandleArea", area, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                                               {-8, 0}});
  // The handle is 26 wide and 10 shorter than its area, so 32 high here. Being centred on its
  // position, it reaches 13 past the area's end at either limit.
  engine::GameObject* handle = mainpage::Picture(engine, "Handle", handleArea,
                                                 {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {26, -10}},
                                                 MainPageIcon::RoundedFace, mainpage::kWhite);
  slider->SetFillRect(fill->GetComponent<engine::ui::RectTransform>());
  slider->SetHandleRect(handle->GetComponent<engine::ui::RectTransform>());
  // Connected after the range is set, so the box hears of no change from that step.
  slider->onValueChanged.AddMethod(&box, "SliderSensitivity");
  box.sliderSensitivity = slider;
}

// A wide button under the rows.
engine::Ref<engine::ui::Text> WideButton(engine::Engine& engine, engine::GameObject* panel, const char* name, float bottom,
                                 const Color& color, MessageSetting& box, const char* method, const LangText& key) {
  // The width follows the panel's, leaving 30 free on each side.
  engine::GameObject* face = mainpage::FaceButton(engine, name, panel, At({0.5f, 0}, {0, bottom}, {kPanelWidth - 60, 50}),
                                                  color, &box, method);
  return mainpage::Caption(engine, "Text", face, Fill(), 22, TextAnchor::MiddleCenter, mainpage::kWhite,
                           key[kLangEnglish]);
}

void BuildTitle(engine::Engine& engine, engine::GameObject* panel, MessageSetting& box) {
  // The bar is 72 high and the first row starts at 82, which leaves a gap of 10.
  engine::GameObject* bar =
      mainpage::Plain(engine, "TitleBar", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTitleHeight}}, kTitleBar);
  engine::GameObject* gear = mainpage::Picture(engine, "Icon", bar, At({0, 0.5f}, {34, 0}, {38, 38}),
                                               MainPageIcon::Gear, mainpage::kGold);
  (void)gear;
  // The title fills the whole bar, so it is centred on the panel and not on the space between the
  // gear and the close button.
  box.textTitle = mainpage::Caption(engine, "TextTitle", bar, Fill(), 34, TextAnchor::MiddleCenter, mainpage::kGold,
                                    AllLanguages::menuSetting[kLangEnglish]);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", bar, At({1, 0.5f}, {-32, 0}, {46, 46}),
                                                   mainpage::kRed, &box, "ButtonCloseMessage");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");
}

}  // namespace

engine::GameObject* BuildSettingsBox(engine::Engine& engine, engine::GameObject* parent,
                                     engine::GameObject* languageList, engine::GameObject* worldCamera) {
  // Flags are made only when the list is too short, so a later build reuses them. It has to come
  // first, because the language row asks for its flag while it is being built.
  if (LanguageAssets::listIconLang.size() < static_cast<size_t>(kLanguageCount))
    LanguageAssets::listIconLang = MakeLanguageFlags();

  engine::GameObject* boxObject = DimmedBox(engine, kSettingsBoxName, parent);
  auto* box = boxObject->AddComponent<MessageSetting>();
  engine::GameObject* panel = FramedPanel(engine, boxObject, {kPanelWidth, kPanelHeight}, kFrame, kPanel);
  BuildTitle(engine, panel, *box);

  // The counter gives each row its place, so the order of the calls below is the order on screen.
  // A row added in the middle pushes the later ones down without other changes.
  int row = 0;
  BuildLanguageValue(engine, Row(engine, panel, "RowLanguage", row++, box->textLanguage, AllLanguages::menuLanguage),
                     *box);
  box->valueVolumeBG = ValueButton(
      engine, Row(engine, panel, "RowMusic", row++, box->textBGMusic, AllLanguages::menuBGMusic), *box,
      "ButtonVolumeBGClick");
  box->valueVolumeAT = ValueButton(
      engine, Row(engine, panel, "RowSounds", row++, box->textAGMusic, AllLanguages::menuActionSound), *box,
      "ButtonVolumeATClick");
  box->valueReducedEffect = ValueButton(
      engine, Row(engine, panel, "RowEffects", row++, box->textLevelEffect, AllLanguages::menuLevelEffect), *box,
      "ButtonReducedEffects");
  {
    // Shown, not changeable here: a plate rather than a button.
    engine::GameObject* sky = Row(engine, panel, "RowSky", row++, box->textSkyEffect, AllLanguages::menuSkyEffect);
    // The plate has no method bound to it, but its caption is still kept so the box can show the
    // current value.
    engine::GameObject* plate = mainpage::Picture(engine, "Value", sky, ValuePlace(), MainPageIcon::RoundedFace, kShownOnly);
    box->valueSkyEffect = ValueCaption(engine, plate, Fill());
  }
  BuildSlider(engine, Row(engine, panel, "RowSensitivity", row++, box->textSensitivity, AllLanguages::menuSensitivity),
              *box);
  box->valueCountryEnemy = ValueButton(
      engine, Row(engine, panel, "RowCompetitor", row++, box->textCompetitor, AllLanguages::menuCompititor), *box,
      "ButtonCountryEnemy");
  box->valueLocation = ValueButton(
      engine, Row(engine, panel, "RowLocation", row++, box->textLocation, AllLanguages::menuLocation), *box,
      "ButtonLocation");
  box->valueReminders = ValueButton(
      engine, Row(engine, panel, "RowReminders", row++, box->textReminders, AllLanguages::menuReminders), *box,
      "ButtonReminders");
  box->valueCurvedWorld = ValueButton(
      engine, Row(engine, panel, "RowCurvedWorld", row++, box->textCurvedWorld, AllLanguages::menuCurvedWorld), *box,
      "ButtonCurvedWorld");
  box->valueControls = ValueButton(
      engine, Row(engine, panel, "RowControls", row++, box->textControls, AllLanguages::menuControls), *box,
      "ButtonControlsClick");

  // The number is the height above the panel's bottom edge. The two buttons are 58 apart and 50
  // high, which leaves 8 between them.
  box->textButtonPrivacyPolicy = WideButton(engine, panel, "ButtonPrivacyPolicy", 92, mainpage::kTeal, *box,
                                            "ButtonPrivacyPolicy", AllLanguages::menuPrivacyPolicy);
  box->textButtonQuitGame = WideButton(engine, panel, "ButtonQuitGame", 34, mainpage::kRed, *box, "ButtonQuitGame",
                                       AllLanguages::menuQuitGame);

  box->listLanguages = languageList;
  // The list is optional. When there is one, it gets a link back to this box, and the order is put
  // right if both share a parent. With the list at index 2 and this box just added at 5, the box
  // moves to 2 and the list is pushed to 3, so it draws later.
  if (languageList) {
    if (auto* list = languageList->GetComponent<MessageListLanguage>()) list->settingBox = boxObject;
    // The list opens over this box: it must draw after it.
    if (languageList->Parent() == parent && languageList->SiblingIndex() < boxObject->SiblingIndex())
      boxObject->SetSiblingIndex(languageList->SiblingIndex());
  }
  // Without a camera the field keeps its default; with one, it holds whatever the search by name
  // returns.
  if (worldCamera) box->curvedWorld = worldCamera->Find("CurvedWorld");
  // Last under the parent, so the controls page draws over this box.
  box->controlsBox = BuildControlsBox(engine, parent);

  // The controls page is a separate object under the parent, so hiding this box does not hide it.
  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  return boxObject;
}

}  // namespace game
