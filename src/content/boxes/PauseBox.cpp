/*
 * Builds the pause box, the resume count-down box and the number template used for counting, then
 * ties them to the page. BuildPauseBox makes the pause panel, adds the count box under the same
 * parent and stores both on the page; the pause component also receives the count box and the
 * template. Buttons and the animation event reach their handlers through method names given as
 * strings. ConnectPauseBox is a separate, later step because it reads page.mesPauseGame, which
 * BuildPauseBox sets.
 */
#include "content/boxes/PauseBox.h"

#include <memory>

#include "content/boxes/RunBoxIcons.h"
#include "content/boxes/RunBoxParts.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/ui/Widgets.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/boxes/MessageListLanguage.h"
#include "ui/boxes/MessagePauseGame.h"
#include "ui/boxes/MessageTimeCount.h"
#include "ui/pages/PageMainGame.h"
#include "ui/boxes/UpdateCountTime.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

constexpr float kPanelWidth = 360, kPanelHeight = 404;
// The wide buttons are placed at heights 106 and 36, which are 70 apart; at 60 high that leaves a
// gap of 10. A taller button needs the two positions moved as well.
constexpr float kWideWidth = 280, kWideHeight = 60;

// A wide button with an icon at its left and the caption in the rest.
engine::Ref<engine::ui::Text> IconButton(engine::Engine& engine, const char* name, engine::GameObject* panel, float bottom,
                                 const engine::Color& color, engine::Component* target, const char* method,
                                 const std::shared_ptr<const engine::ui::Sprite>& icon, const char* text) {
  // The handler is looked up by the string in method on target, so renaming a click method means
  // changing the string at the caller too.
  engine::GameObject* face =
      mainpage::FaceButton(engine, name, panel, At({0.5f, 0}, {0, bottom}, {kWideWidth, kWideHeight}), color, target, method);
  engine::GameObject* iconObject = mainpage::Rect(engine, "Icon", face, At({0, 0.5f}, {14, 0}, {34, 34}));
  auto* image = iconObject->AddComponent<engine::ui::Image>();
  image->SetSprite(icon);
  // The icon lies over the button face, so it is taken out of raycasts and a press on it goes to
  // the face.
  image->SetRaycastTarget(false);
  constexpr float kTextLeft = 56, kTextRight = 14;  // clear of the icon
  // The rectangle stretches with the face and is then narrowed and shifted. With insets 56 and 14
  // it is 70 narrower than the face and moved right by (56 - 14) / 2 = 21, so on a 280 wide button
  // the text runs from 56 to 266.
  engine::ui::Text* caption = mainpage::Caption(engine, "Text", face,
                                        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(kTextLeft - kTextRight) / 2, 0},
                                         {-(kTextLeft + kTextRight), 0}},
                                        26, TextAnchor::MiddleCenter, mainpage::kWhite, text);
  // The size may drop from 26 to 12, so a longer translation still fits the space beside the icon.
  caption->SetBestFit(true, 12, 26);
  return caption;
}

// Children are added back to front: the dim layer before the panel, and the panel before its
// contents. Resume and home call the MessagePauseGame component, while settings calls the page, so
// a change to a handler has to be made in the right class.
engine::GameObject* BuildPausePanel(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, kPauseBoxName, parent);
  auto* box = boxObject->AddComponent<MessagePauseGame>();
  runboxes::DimLayer(engine, boxObject, "Dim");
  engine::GameObject* panel = runboxes::Panel(engine, boxObject, {kPanelWidth, kPanelHeight});

  mainpage::Picture(engine, "IconPause", panel, At({0.5f, 1}, {0, -22}, {60, 60}), MainPageIcon::Pause, mainpage::kGold);
  // Resume: the large round button in the middle.
  engine::GameObject* resume = mainpage::FaceButton(engine, "ButtonContinue", panel, At({0.5f, 1}, {0, -94}, {132, 116}),
                                                    mainpage::kGreen, box, "ButtonCloseClick");
  mainpage::Rect(engine, "Icon", resume, At({0.5f, 0.5f}, {4, 0}, {72, 72}))
      ->AddComponent<engine::ui::Image>()
      ->SetSprite(RunBoxSprite(RunBoxIcon::Play));

  // The returned captions are kept on the box so their text can be replaced later; English is just
  // the starting text.
  box->textSetting = IconButton(engine, "ButtonSetting", panel, 106, mainpage::kBlue, &page, "ButtonSettingClick",
                                MainPageSprite(MainPageIcon::Gear), AllLanguages::playSetting[kLangEnglish]);
  box->textGoHome = IconButton(engine, "ButtonHome", panel, 36, mainpage::kOrange, box, "ButtonHomeClick",
                               RunBoxSprite(RunBoxIcon::Home), AllLanguages::playGoHome[kLangEnglish]);
  // Only with a recorder: small, in the top corner.
  box->butShareVideo = runboxes::ShareVideoButton(engine, panel, At({1, 1}, {-12, -12}, {104, 40}), page,
                                                  box->textButUpVideo);
  runboxes::FinishBox(*boxObject);
  return boxObject;
}

// One beat of the count-down: the number lands big and settles; the beat's end counts down.
engine::ControllerHandle CountBeatController() {
  // The controller is built on the first call and shared afterwards, so a change made to it
  // through one number would show on the others.
  static const engine::ControllerHandle controller = [] {
    auto beat = std::make_shared<engine::AnimationClip>("CountBeat", engine::WrapMode::Loop);
    // The number starts at 1.9 times its size, dips to 0.95 at 0.22 s and settles at 1 by 0.32 s.
    // The last key repeats 1 so that it holds still until the beat ends.
    beat->AddScale("", {{0, {1.9f, 1.9f, 1}}, {0.22f, {0.95f, 0.95f, 1}}, {0.32f, {1, 1, 1}}, {kCountBeatSeconds, {1, 1, 1}}},
                   engine::KeyInterpolation::Smooth);
    // The event sits at the very end of the looping clip, so a number stays up for a whole beat
    // before the count steps. The beat length is taken from kCountBeatSeconds here and in the last
    // scale key; keep the two together.
    beat->AddEvent(kCountBeatSeconds, "UpdateValueCount");
    auto built = std::make_shared<engine::AnimatorController>();
    built->AddState("CountBeat", beat, true);
    return built;
  }();
  return controller;
}

// Makes the number under the engine's template root instead of in the box, as a pattern for the
// count-down. Text, counter and animator share one object: the clip's empty path scales that
// object, and the centred pivot makes it grow evenly around its middle.
engine::GameObject* BuildCountTemplate(engine::Engine& engine) {
  engine::GameObject* number =
      Widget(engine, "EffectCount", &engine.TemplateRoot(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 170});
  engine::ui::Text* digits = Label(*number, kLangEnglish, 120, TextAnchor::MiddleCenter, mainpage::kGold);
  digits->SetText("3");
  number->AddComponent<engine::ui::Shadow>()->SetEffectDistance({3, -3});
  auto* counter = number->AddComponent<UpdateCountTime>();
  counter->myText = digits;
  auto* animator = number->AddComponent<engine::Animator>();
  animator->SetController(CountBeatController());
  // The run is paused while it counts.
  animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  return number;
}

// Builds the dimmed box with the caption plate alone. The digits are not part of it; they come
// from the template that BuildPauseBox hands to the pause component.
engine::GameObject* BuildCountBox(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, kCountTimeBoxName, parent);
  auto* count = boxObject->AddComponent<MessageTimeCount>();
  // Light, so the run shows; it still takes the presses until the run is back.
  runboxes::DimLayer(engine, boxObject, "Dim", {0, 0, 0, 0.3f});
  // On a dark plate, so it reads over any scene.
  engine::GameObject* plate = mainpage::Picture(engine, "PlateStartIn", boxObject, At({0.5f, 0.5f}, {0, 85}, {340, 66}),
                                                MainPageIcon::RoundedFace, mainpage::kChip);
  count->textStartIn = mainpage::Caption(engine, "TextStartIn", plate, Fill(), 36, TextAnchor::MiddleCenter,
                                         mainpage::kWhite, AllLanguages::playStartIn[kLangEnglish]);
  // Best fit lets the caption shrink from 36 to 14, since the plate keeps its 340 by 66 size in
  // every language.
  count->textStartIn->SetBestFit(true, 14, 36);
  boxObject->SetActive(false);
  return boxObject;
}

}  // namespace

// Needs a page that outlives the boxes' buttons, as the settings button is bound to it directly.
// The count box is referenced from both the pause component and the page, so replacing it means
// updating both.
engine::GameObject* BuildPauseBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject* pause = BuildPausePanel(engine, parent, page);
  // Built after the pause box, so it draws over the pause box's closing.
  engine::GameObject* countBox = BuildCountBox(engine, parent);
  auto* box = pause->GetComponent<MessagePauseGame>();
  box->countTimeResume = countBox;
  box->effectCount = BuildCountTemplate(engine);
  page.mesPauseGame = pause;
  page.mesCountTime = countBox;
  return pause;
}

// Does nothing when the page has no language list, or when the list object lacks a
// MessageListLanguage. Called before BuildPauseBox, it would copy a pause box reference that is
// not set yet.
void ConnectPauseBox(PageMainGame& page) {
  engine::GameObject* list = page.listLanguageBox.Get();
  auto* language = list ? list->GetComponent<MessageListLanguage>() : nullptr;
  if (language) language->pauseBox = page.mesPauseGame;
}

}  // namespace game
