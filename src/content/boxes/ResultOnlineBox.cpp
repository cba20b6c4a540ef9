/*
 * Builds the online race's result box and links it with the page and the opponent panel's effect.
 * The MessageResultOnline component on the root holds the texts to fill in and takes the OK click.
 * The link to RunEffectViewEnemy goes both ways, so the page's panelViewEnemy should be set before
 * this runs. The box ends up inactive, with sample or empty texts in place.
 */
#include "content/boxes/ResultOnlineBox.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/Widgets.h"
#include "online/race/MessageResultOnline.h"
#include "online/race/RunEffectViewEnemy.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

// With an offset of -140 and a height of 360, the panel reaches from 40 above the screen's middle
// to 320 below it.
constexpr float kResultWidth = 420, kResultHeight = 360;
// Below the middle, leaving the top of the screen to the hero on the result scene.
constexpr engine::Vector2 kResultOffset{0, -140};
constexpr engine::Color kResultPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kResultFrame{0.45f, 0.62f, 0.95f, 1};

}  // namespace

engine::GameObject* BuildResultOnlineBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject* boxObject =
      Widget(engine, kResultOnlineBoxName, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // A light veil: the result scene with the hero shows behind the box.
  boxObject->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.2f});
  auto* box = boxObject->AddComponent<MessageResultOnline>();
  box->pageMainGame = ObjectRef(&page.Owner());
  // If the page has no opponent panel, or the panel has no such effect, the box is still built and
  // returned, but neither side learns of the other.
  if (engine::GameObject* panelView = page.panelViewEnemy.Get()) {
    box->effect = engine::Ref<RunEffectViewEnemy>(panelView->GetComponent<RunEffectViewEnemy>());
    if (box->effect) box->effect->resultOnlineBox = ObjectRef(boxObject);
  }

  // The frame shares the panel's centre and is 6 larger both ways, so a border 3 wide shows around
  // it. It has to be created before the panel, or it would cover it.
  mainpage::Plain(engine, "Frame", boxObject, At({0.5f, 0.5f}, kResultOffset, {kResultWidth + 6, kResultHeight + 6}), kResultFrame);
  engine::GameObject* panel = mainpage::Plain(engine, "Panel", boxObject,
                                              At({0.5f, 0.5f}, kResultOffset, {kResultWidth, kResultHeight}), kResultPanel, true);
  // The win line is a starting text; the component keeps the reference so the line can be set for
  // the actual result.
  box->textResult = mainpage::Caption(engine, "TextResult", panel, At({0.5f, 1}, {0, -60}, {kResultWidth - 40, 80}), 44,
                                      TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::playYouWin[kLangEnglish]);
  // The title and the bonus start empty, so nothing shows there until they are filled. Around the
  // panel's middle the title takes -5 to 45 and the bonus -52 to -8, so a taller title would run
  // into the coins line.
  box->textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 0.5f}, {0, 20}, {kResultWidth - 40, 50}), 24,
                                     TextAnchor::MiddleCenter, mainpage::kGold, "");
  box->textTitle->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  box->textTitle->SetBestFit(true, 12, 24);
  box->textBonus = mainpage::Caption(engine, "TextBonus", panel, At({0.5f, 0.5f}, {0, -30}, {kResultWidth - 40, 44}), 30,
                                     TextAnchor::MiddleCenter, mainpage::kGold, "");
  engine::GameObject* okay = mainpage::FaceButton(engine, "ButtonOkay", panel, At({0.5f, 0}, {0, 56}, {240, 62}),
                                                  mainpage::kGreen, box, "ButtonOkayClick");
  box->textButton = mainpage::Caption(engine, "Text", okay, Fill(), 28, TextAnchor::MiddleCenter, mainpage::kWhite,
                                      AllLanguages::playBonusButton[kLangEnglish]);

  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  return boxObject;
}

}  // namespace game
