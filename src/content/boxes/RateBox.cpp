/*
 * Builds the rating box from back to front: dimmed root, framed panel, then the title, close
 * button, stars, note and rate button. The MessageRate component on the root receives both button
 * clicks by method name and holds references to the three texts that vary by language. The
 * finished box gets its animation and is left inactive until something opens it.
 */
#include "content/boxes/RateBox.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageRate.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

constexpr float kPanelWidth = 400, kPanelHeight = 420;
constexpr engine::Color kPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kNote{0.9f, 0.93f, 1, 1};
constexpr engine::Color kFrame{0.45f, 0.62f, 0.95f, 1};

}  // namespace

engine::GameObject* BuildRateBox(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* boxObject = DimmedBox(engine, kRateBoxName, parent);
  auto* box = boxObject->AddComponent<MessageRate>();
  engine::GameObject* panel = FramedPanel(engine, boxObject, {kPanelWidth, kPanelHeight}, kFrame, kPanel);

  // The title is 400 - 110 = 290 wide and centred, which leaves 55 of the panel free on either
  // side.
  box->textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -48}, {kPanelWidth - 110, 60}), 34,
                                     TextAnchor::MiddleCenter, mainpage::kGold, AllLanguages::menuRate[kLangEnglish]);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, box, "ButtonCloseClick");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");

  // Five stars, the middle one largest.
  engine::GameObject* stars = mainpage::Rect(engine, "Stars", panel, At({0.5f, 1}, {0, -128}, {300, 64}));
  const float offsets[] = {-120, -60, 0, 60, 120};
  const float sizes[] = {40, 50, 62, 50, 40};
  // Both arrays are read with the same index, so they must keep one entry per star. The centre
  // star covers -31 to 31 and its neighbours start at 35, leaving a gap of 4; the outermost stars
  // end at 140, inside the 300 wide row.
  for (int i = 0; i < 5; ++i)
    mainpage::Picture(engine, "Star", stars, At({0.5f, 0.5f}, {offsets[i], 0}, {sizes[i], sizes[i]}), MainPageIcon::Star,
                      mainpage::kGold);

  engine::GameObject* note = mainpage::Rect(engine, "TextNote", panel, At({0.5f, 0.5f}, {0, -20}, {kPanelWidth - 50, 120}));
  engine::ui::Text* noteText = Label(*note, kLangEnglish, 22, TextAnchor::MiddleCenter, kNote);
  noteText->SetFont(LanguageAssets::FontB(kLangEnglish));
  noteText->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  // The note wraps inside its 350 by 120 area first, and the size may then fall from 22 to 12 so
  // that a long translation still fits.
  noteText->SetBestFit(true, 12, 22);
  noteText->SetText(AllLanguages::menuNoteRate[kLangEnglish]);
  box->textNote = noteText;

  engine::GameObject* rate = mainpage::FaceButton(engine, "ButtonRate", panel, At({0.5f, 0}, {0, 56}, {260, 62}),
                                                  mainpage::kGreen, box, "ButtonRateClick");
  // The caption is a child filling the button face, and the box keeps it so the wording can change
  // without rebuilding the button.
  box->textButton = mainpage::Caption(engine, "Text", rate, Fill(), 28, TextAnchor::MiddleCenter, mainpage::kWhite,
                                      AllLanguages::menuButtonRate[kLangEnglish]);

  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  return boxObject;
}

}  // namespace game
