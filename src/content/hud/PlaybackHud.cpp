/*
 * Builds the canvas that lies over a watched replay: a plate along the bottom with title, progress
 * bar, pause and speed buttons, and an end panel that starts hidden. One PlaybackControls on the
 * canvas ties them together: buttons call its methods by name, and the parts it works with are
 * handed to it as pointers during the build. It is therefore added before the parts, and it is
 * what the caller gets back.
 */
#include "content/hud/PlaybackHud.h"

#include "content/boxes/RunBoxIcons.h"
#include "content/mainpage/MainPageParts.h"
#include "content/mainpage/MainPagePalette.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/hud/PlaybackControls.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;
using mainpage::Place;

constexpr int kCanvasOrder = 50;  // over the pages and their boxes, under the scene curtain
// Holds three rows, measured from the top: title 2 to 38, progress bar 42 to 56, buttons 60 to
// 112, with kMargin left below.
constexpr float kPlateHeight = 124;
constexpr float kButtonWidth = 72, kButtonHeight = 52, kGap = 8, kMargin = 12;

// A speed button at the plate's bottom right, index 0 the leftmost of the four.
engine::ui::Image* SpeedButton(engine::Engine& engine, engine::GameObject* plate, PlaybackControls& controls, int index,
                               const char* name, const char* method, const char* label) {
  // Distance of the button's right edge from the plate's: index 3 gives 12, index 0 gives 12 + 3 *
  // 80 = 252. The row thus reaches 324 units in from the right, and the pause button needs another
  // 84 on the left.
  const float fromRight = kMargin + (3 - index) * (kButtonWidth + kGap);
  engine::GameObject* face = mainpage::FaceButton(engine, name, plate, Place{{1, 0}, {1, 0}, {1, 0}, {-fromRight, kMargin},
                                                                              {kButtonWidth, kButtonHeight}},
                                                  mainpage::kChip, &controls, method);
  engine::ui::Text* caption =
      mainpage::Caption(engine, "Label", face, Fill(), 24, TextAnchor::MiddleCenter, mainpage::kWhite, label);
  // Lets the caption shrink from 24 down to 12 to stay inside the face.
  caption->SetBestFit(true, 12, 24);
  return face->GetComponent<engine::ui::Image>();
}

// A dimming sheet over the whole canvas with a message and a leave button in its middle. It is
// built complete and then hidden, so showing it takes no more than activating endPanel.
void BuildEndPanel(engine::Engine& engine, engine::GameObject* canvas, PlaybackControls& controls) {
  engine::GameObject* end = mainpage::Plain(engine, "EndPanel", canvas, Fill(), {0, 0, 0, 0.45f}, true);
  engine::GameObject* panel = mainpage::Picture(engine, "Panel", end, At({0.5f, 0.5f}, {0, 40}, {380, 210}),
                                                MainPageIcon::RoundedFace, {0.05f, 0.1f, 0.22f, 0.95f});
  // Stretched across the panel's top: the width of -40 is relative to the panel, leaving 380 - 40
  // = 340 units. The caption is built in English; controls keeps the pointer, so the words can be
  // changed afterwards.
  controls.textFinished = mainpage::Caption(engine, "TextFinished", panel, Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-40, 60}},
                                            34, TextAnchor::MiddleCenter, mainpage::kGold,
                                            AllLanguages::replayFinished[kLangEnglish]);
  controls.textFinished->SetBestFit(true, 14, 34);
  engine::GameObject* leave = mainpage::FaceButton(engine, "ButtonLeave", panel, At({0.5f, 0}, {0, 30}, {240, 64}),
                                                   mainpage::kGreen, &controls, "ClickLeave");
  controls.textLeave = mainpage::Caption(engine, "Label", leave, Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}}, 28,
                                         TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::replayClose[kLangEnglish]);
  controls.textLeave->SetBestFit(true, 12, 28);
  end->SetActive(false);
  controls.endPanel = end;
}

}  // namespace

PlaybackControls* BuildPlaybackHud(engine::Engine& engine, bool leaveToMenu) {
  engine::GameObject* canvas = engine.CreateObject(kPlaybackControlsName);
  // Built once at the boot, it outlives the loading scene's change to the game's.
  engine.DontDestroyOnLoad(canvas);
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(kCanvasOrder);
  auto* controls = canvas->AddComponent<PlaybackControls>();
  controls->leaveToMenu = leaveToMenu;

  engine::GameObject* plate =
      mainpage::Plain(engine, "Plate", canvas, Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kPlateHeight}}, mainpage::kChip, true);
  controls->textTitle = mainpage::Caption(engine, "TextTitle", plate, Place{{0, 1}, {0, 1}, {0, 1}, {kMargin, -2}, {220, 36}},
                                          22, TextAnchor::MiddleLeft, mainpage::kGold, AllLanguages::replayTitle[kLangEnglish]);
  controls->textTitle->SetBestFit(true, 16, 22);

  // The progress bar: the played part fills from the left.
  engine::GameObject* bar = mainpage::Plain(engine, "ProgressBar", plate,
                                            Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -42}, {-2 * kMargin, 14}}, {1, 1, 1, 0.25f});
  engine::GameObject* fill = mainpage::Plain(engine, "Fill", bar, Fill(), mainpage::kGold);
  // With the left edge fixed at 0, the right anchor's x is the share filled: 0 shows nothing, 0.25
  // would cover a quarter of the bar.
  fill->GetComponent<engine::ui::RectTransform>()->SetAnchorMax({0, 1});
  controls->barFill = fill;

  engine::GameObject* pause = mainpage::FaceButton(engine, "ButtonPause", plate,
                                                   Place{{0, 0}, {0, 0}, {0, 0}, {kMargin, kMargin}, {kButtonWidth, kButtonHeight}},
                                                   mainpage::kBlue, controls, "ClickPause");
  controls->iconPause =
      mainpage::Picture(engine, "IconPause", pause, At({0.5f, 0.5f}, {0, 0}, {34, 34}), MainPageIcon::Pause, mainpage::kWhite);
  // Put together by hand because Picture takes a MainPageIcon, while this sprite comes from the
  // run boxes' icons.
  engine::GameObject* resume = mainpage::Rect(engine, "IconResume", pause, At({0.5f, 0.5f}, {2, 0}, {36, 36}));
  auto* resumeImage = resume->AddComponent<engine::ui::Image>();
  resumeImage->SetSprite(RunBoxSprite(RunBoxIcon::Play));
  resumeImage->SetRaycastTarget(false);
  // Both icons lie on the same button, so one has to be hidden; the build starts with the pause
  // icon showing.
  resume->SetActive(false);
  controls->iconResume = resume;

  // The index sets only the place in the row, and the method name decides what a press does. When
  // reordering, keep index, method, caption and the field that receives the face in step.
  controls->faceSpeedHalf = SpeedButton(engine, plate, *controls, 0, "ButtonSpeedHalf", "ClickSpeedHalf", "0.5x");
  controls->faceSpeed1 = SpeedButton(engine, plate, *controls, 1, "ButtonSpeed1", "ClickSpeed1", "1x");
  controls->faceSpeed2 = SpeedButton(engine, plate, *controls, 2, "ButtonSpeed2", "ClickSpeed2", "2x");
  controls->faceSpeed4 = SpeedButton(engine, plate, *controls, 3, "ButtonSpeed4", "ClickSpeed4", "4x");

  // Built after the plate so that it draws over it.
  BuildEndPanel(engine, canvas, *controls);
  return controls;
}

}  // namespace game
