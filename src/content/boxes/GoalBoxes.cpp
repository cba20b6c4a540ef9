/*
 * Builds the mission box and the challenge box from one shell, which makes the frame, texts and
 * buttons and stores them in the GoalDialog part of the controller it is given. Each controller is
 * therefore created first, on the page's object, and the shell then fills its fields and wires the
 * buttons to it. Only afterwards is parentContent set, and the goal display that differs is built
 * inside it: two icons with counts and an arrow for missions, a single large word for the
 * challenge.
 */
#include "content/boxes/GoalBoxes.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "goals/ChallengeController.h"
#include "goals/MissionsController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

// Named with a kGoal prefix because the folder's files share one compilation and the other boxes
// define similar constants.
constexpr float kGoalPanelWidth = 420, kGoalPanelHeight = 500;
constexpr engine::Color kGoalPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kGoalFrame{0.45f, 0.62f, 0.95f, 1};
constexpr engine::Color kGoalNote{0.9f, 0.93f, 1, 1};
constexpr engine::Color kGoalPlate{0.05f, 0.1f, 0.22f, 0.85f};
constexpr engine::Color kGoalApply = mainpage::kGreen;
constexpr engine::Color kGoalCancel{0.72f, 0.18f, 0.22f, 1};

// Makes a wrapped text that shrinks from size to minSize. With fontB set it takes the second
// language font; otherwise it keeps the font Label gave it, and the caller may set another.
engine::ui::Text* GoalText(engine::Engine& engine, const char* name, engine::GameObject* parent, const mainpage::Place& place,
                          float size, float minSize, const engine::Color& color, const char* english, bool fontB) {
  engine::GameObject* object = mainpage::Rect(engine, name, parent, place);
  engine::ui::Text* text = Label(*object, kLangEnglish, size, TextAnchor::MiddleCenter, color);
  if (fontB) text->SetFont(LanguageAssets::FontB(kLangEnglish));
  text->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  text->SetBestFit(true, minSize, size);
  text->SetText(english);
  return text;
}

// The frame, panel, texts and buttons both boxes share; the goal display is left to the caller.
engine::GameObject* GoalBoxShell(engine::Engine& engine, engine::GameObject* parent, const char* name, GoalDialog& dialog,
                             const LangText& title, const LangText& info, const LangText& note,
                             const LangText& none) {
  engine::GameObject* boxObject = DimmedBox(engine, name, parent);
  engine::GameObject* panel = FramedPanel(engine, boxObject, {kGoalPanelWidth, kGoalPanelHeight}, kGoalFrame, kGoalPanel);

  // The dialog keeps the box's root because its component sits on another object and could not
  // find the box through its own owner.
  dialog.messageBox = boxObject;
  // The width of 230 leaves 95 free on each side of the centred title, which keeps it off the
  // close button in the right corner.
  dialog.textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -20}, {kGoalPanelWidth - 190, 56}), 34,
                                       TextAnchor::MiddleCenter, mainpage::kGold, title[kLangEnglish]);
  dialog.textTitle->SetBestFit(true, 16, 34);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, &dialog, "ButtonCloseClick");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");
  dialog.textInfo = GoalText(engine, "TextInfo", panel, At({0.5f, 1}, {0, -82}, {kGoalPanelWidth - 40, 44}), 24, 12,
                            mainpage::kWhite, info[kLangEnglish], true);

  // The goal sits on a dark plate; the empty-state text takes its place when there is none.
  engine::GameObject* plate =
      mainpage::Picture(engine, "GoalPlate", panel, At({0.5f, 1}, {0, -134}, {kGoalPanelWidth - 40, 130}),
                        MainPageIcon::RoundedFace, kGoalPlate);
  // The goal display and the empty-state text both fill the plate and are separate objects, so
  // either can be shown without the other. Here both are left active; choosing between them is the
  // dialog's part.
  dialog.parentContent = mainpage::Rect(engine, "Content", plate, Fill());
  dialog.textNoContent = GoalText(engine, "TextNoContent", plate, Fill(), 30, 14, mainpage::kGold, none[kLangEnglish], false);
  dialog.textNoContent->SetFont(LanguageAssets::FontA(kLangEnglish));

  dialog.textNote = GoalText(engine, "TextNote", panel, At({0.5f, 0}, {0, 100}, {kGoalPanelWidth - 40, 120}), 20, 11, kGoalNote,
                            note[kLangEnglish], true);

  engine::GameObject* button = mainpage::FaceButton(engine, "ButtonApplyCancel", panel, At({0.5f, 0}, {0, 24}, {260, 62}),
                                                    kGoalApply, &dialog, "ButtonApplyCancelClick");
  // One button serves for applying and cancelling. The dialog therefore gets its image, its label
  // and both colours, and the button starts out in the Apply look.
  dialog.imageButApplyCancel = button->GetComponent<engine::ui::Image>();
  dialog.textApplyCancel = mainpage::Caption(engine, "Text", button, Fill(), 28, TextAnchor::MiddleCenter,
                                             mainpage::kWhite, AllLanguages::menuApply[kLangEnglish]);
  dialog.textApplyCancel->SetBestFit(true, 14, 28);
  dialog.colorApply = kGoalApply;
  dialog.colorCancel = kGoalCancel;

  AddBoxAnimation(*boxObject);
  // This hides the box alone; the controller is on the page's object and is not switched off with
  // it.
  boxObject->SetActive(false);
  return boxObject;
}

// The star and white are a starting look; the caller stores the returned image so that the real
// item can be set on it.
engine::ui::Image* GoalIcon(engine::Engine& engine, const char* name, engine::GameObject* parent, float x) {
  engine::GameObject* object =
      mainpage::Picture(engine, name, parent, At({0.5f, 0.5f}, {x, 0}, {76, 76}), MainPageIcon::Star, mainpage::kWhite);
  return object->GetComponent<engine::ui::Image>();
}

}  // namespace

void BuildGoalBoxes(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject& holder = page.Owner();

  // Has to exist before the shell is built, since the shell writes its fields and the buttons keep
  // a pointer to it.
  auto* missions = holder.AddComponent<MissionsController>();
  page.missionsBox = GoalBoxShell(engine, parent, kMissionsBoxName, *missions, AllLanguages::menuMissions,
                              AllLanguages::menuTitleMissions, AllLanguages::menuNoteMissions,
                              AllLanguages::menuNoMissions);
  // Valid only after GoalBoxShell has run, as that call is what sets parentContent.
  engine::GameObject* goal = missions->parentContent.Get();
  // The item and its count on the left, the reward and its amount on the right.
  missions->iconRequire = GoalIcon(engine, "IconRequire", goal, -140);
  // Across the 380 wide plate, measured from its middle, the row is: item -178 to -102, count -95
  // to -7, arrow -2 to 26, reward 32 to 108, amount 113 to 187. The gaps are only 5 to 7, so
  // widening one part means moving its neighbours; longer numbers shrink instead.
  missions->numRequire = mainpage::Caption(engine, "NumRequire", goal, At({0.5f, 0.5f}, {-51, 0}, {88, 60}), 32,
                                           TextAnchor::MiddleLeft, mainpage::kWhite, "x0");
  missions->numRequire->SetBestFit(true, 14, 32);
  // The menu's arrow points left: turned, it leads from the items to the reward.
  engine::GameObject* arrow =
      mainpage::Picture(engine, "Arrow", goal, At({0.5f, 0.5f}, {12, 0}, {28, 30}), MainPageIcon::Arrow, mainpage::kLime);
  // The arrow's pivot is its centre, so the half turn leaves it in the same place.
  arrow->GetTransform().SetLocalEulerAngles({0, 0, 180});
  missions->iconResult = GoalIcon(engine, "IconResult", goal, 70);
  missions->numResult = mainpage::Caption(engine, "NumResult", goal, At({0.5f, 0.5f}, {150, 0}, {74, 60}), 30,
                                          TextAnchor::MiddleLeft, mainpage::kGold, "x0");
  missions->numResult->SetBestFit(true, 12, 30);

  auto* challenge = holder.AddComponent<ChallengeController>();
  page.challengeBox = GoalBoxShell(engine, parent, kChallengeBoxName, *challenge, AllLanguages::menuChallenge,
                               AllLanguages::menuTitleChallenge, AllLanguages::menuNoteChallenge,
                               AllLanguages::menuNoChallenge);
  challenge->textValueText = mainpage::Caption(engine, "TextValueText", challenge->parentContent.Get(),
                                               At({0.5f, 0.5f}, {0, 0}, {kGoalPanelWidth - 70, 100}), 64,
                                               TextAnchor::MiddleCenter, mainpage::kGold, "");
  // The range is wide because the text is a word of unknown length: a short one shows at 64, a
  // long one may go down to 20.
  challenge->textValueText->SetBestFit(true, 20, 64);
}

}  // namespace game
