/*
 * Sets up the mystery-box page: stage camera, stand, prize holder, canvas and the templates for
 * opening a box. BuildMysteryBoxPage places the stage pieces around kBoxPoint, so box, glow, burst
 * and prizes line up, and hands them to the PageOpenMysteryBox component on the camera object.
 * BuildCanvas fills that component's text pointers and sends taps to its TapScene method, so the
 * component has to exist before it runs, and the prize texts can be hidden only after it.
 */
#include "content/pages/MysteryBoxPage.h"

#include "content/items/IconPainter.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/pages/MysteryBoxModels.h"
#include "content/pages/PageStage.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/pages/PageOpenMysteryBox.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using mainpage::At;
using mainpage::Place;
using mainpage::Stretch;
using mainpage::TopStrip;
using engine::text::TextAnchor;

// Far below the track, apart from the other pages' stages.
constexpr Vector3 kStage{0, -3000, 400};
constexpr Vector3 kBoxPoint = kStage + Vector3(0, 1.25f, 6);
constexpr Color kBackground{0.04f, 0.13f, 0.2f, 1};


// A closed gift box: the picture of the header's box counter.
std::shared_ptr<const engine::ui::Sprite> BoxIcon() {
  static const std::shared_ptr<const engine::ui::Sprite> sprite = [] {
    items::IconPainter painter(64);
    const Color green{0, 0.72f, 0.58f, 1}, gold{0.97f, 0.79f, 0.28f, 1};
    // Later shapes cover earlier ones, so the ribbon follows the box. Here y runs downwards: the
    // body spans 20 to 56 and the lid 14 to 26, overlapping by 6 so that no gap shows between
    // them.
    painter.RoundBox({32, 38}, {44, 36}, 5, green);
    painter.RoundBox({32, 20}, {50, 12}, 4, green);
    painter.RoundBox({32, 38}, {10, 36}, 1, gold);
    painter.RoundBox({32, 20}, {10, 12}, 1, gold);
    painter.Disc({24, 10}, 7, gold);
    painter.Disc({40, 10}, 7, gold);
    return engine::ui::Sprite::WholeTexture(painter.Finish());
  }();
  return sprite;
}

engine::ui::Text* Counter(engine::Engine& engine, engine::GameObject* bar, const char* name, Vector2 anchor, float x,
                  float width, std::shared_ptr<const engine::ui::Sprite> icon, MainPageIcon fallback) {
  engine::GameObject* chip = mainpage::Plain(engine, name, bar, At(anchor, {x, 0}, {width, 44}), mainpage::kChip);
  engine::GameObject* picture = mainpage::Picture(engine, "Icon", chip, At({0, 0.5f}, {8, 0}, {34, 34}), fallback,
                                                  mainpage::kWhite);
  // A null icon leaves the fallback picture in place, as for the keys and coins; the box counter's
  // star is replaced here.
  if (icon) picture->GetComponent<engine::ui::Image>()->SetSprite(std::move(icon));
  // The number takes the chip right of the icon.
  engine::ui::Text* number = mainpage::Caption(engine, "Number", chip, Stretch({0.5f, 0.5f}, {22, 0}, {-56, 0}), 24,
                                               TextAnchor::MiddleCenter, mainpage::kWhite, "0");
  // Wrapping bounds the line to that width, so best fit shrinks a long number, down to 14, instead
  // of letting it run out of the chip.
  number->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  number->SetBestFit(true, 14, 24);
  return number;
}

void BuildCanvas(engine::Engine& engine, engine::GameObject& object, PageOpenMysteryBox& page) {
  engine::GameObject* canvas = pages::PageCanvas(engine, object, kMysteryBoxCanvas);

  engine::GameObject* bar = mainpage::Rect(engine, "TopBar", canvas, TopStrip(-10, 50));
  page.textBox = Counter(engine, bar, "BoxCounter", {0, 0.5f}, 14, 110, BoxIcon(), MainPageIcon::Star);
  // The coin chip covers 14 to 164 from the right edge and the key chip begins at 176, which
  // leaves 12 between them; widening the coins means moving the keys.
  page.textKey = Counter(engine, bar, "KeyCounter", {1, 0.5f}, -176, 118, nullptr, MainPageIcon::Key);
  page.textCoin = Counter(engine, bar, "CoinCounter", {1, 0.5f}, -14, 150, nullptr, MainPageIcon::Coin);

  // The prize's title and what it does, under the box.
  page.textTitleItem = mainpage::Caption(engine, "TextTitleItem", canvas, At({0.5f, 0.5f}, {0, -168}, {450, 56}), 38,
                                         TextAnchor::MiddleCenter, mainpage::kGold, "");
  page.textTitleItem->SetBestFit(true, 18, 38);
  page.textTitleItem->Owner().AddComponent<engine::ui::Outline>()->SetEffectDistance({2, -2});
  // The plate is fully transparent: it gives the note its area and shows nothing while the note is
  // hidden.
  engine::GameObject* note = mainpage::Plain(engine, "NotePlate", canvas, At({0.5f, 0.5f}, {0, -238}, {430, 76}),
                                             {0, 0, 0, 0});
  page.textNoteItem = mainpage::Caption(engine, "TextNoteItem", note, mainpage::Fill(), 21, TextAnchor::MiddleCenter,
                                        mainpage::kWhite, "");
  page.textNoteItem->SetBestFit(true, 12, 21);
  page.textStatus = mainpage::Caption(engine, "TextStatus", canvas, At({0.5f, 0}, {0, 70}, {440, 52}), 32,
                                      TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::otherTapOpen[0]);
  page.textStatus->SetBestFit(true, 16, 32);

  // Added last, the surface lies over the rest of the canvas, so the counters and texts do not get
  // in the way of a tap.
  pages::TapSurface(engine, canvas, &page, "TapScene");
}

}  // namespace

PageOpenMysteryBox* BuildMysteryBoxPage(engine::Engine& engine, engine::GameObject& pageRoot) {
  engine::GameObject* object = pageRoot.Find("MainCamera");
  if (!object) {
    engine::Log::Error("the mystery-box page root has no \"MainCamera\" child; the page is not built");
    return nullptr;
  }
  pages::StageCamera(*object, kStage + Vector3(0, 1.6f, 0), 6, kBackground);
  auto* page = object->AddComponent<PageOpenMysteryBox>();

  pages::Stand(engine, &pageRoot, kBoxPoint + Vector3(0, -0.8f, 0.2f), 1.15f, {0.16f, 0.45f, 0.55f, 1},
               {0.07f, 0.22f, 0.3f, 1});
  // The pop plays on the holder and the swing inside the prize, so the two combine. Prize
  // templates set no position of their own; the holder supplies it by standing where the box does.
  engine::GameObject* holder = engine.CreateObject("ContainItemBonus", &pageRoot);
  holder->GetTransform().SetLocalPosition(kBoxPoint);
  holder->AddComponent<engine::Animator>()->SetController(pages::PopController(0.4f, 0.1f));
  page->containItemBonus = holder;

  // These are templates kept outside the page root, yet their positions are already those of the
  // stage: the glow 1.6 behind the box and the burst 1 in front of it.
  page->mysteryBox = pages::MysteryBoxTemplate(engine, kBoxPoint);
  page->effectAura = pages::AuraTemplate(engine, kBoxPoint + Vector3(0, 0, 1.6f));
  page->effectExplosion = pages::BurstTemplate(engine, kBoxPoint + Vector3(0, 0, -1));
  // Keeps the templates' order, so a prize's place in the list equals its indexInfo, 0 to 4.
  for (engine::GameObject* prize : pages::PrizeTemplates(engine)) page->listItemBonus.emplace_back(prize);

  BuildCanvas(engine, *object, *page);
  page->textTitleItem->Owner().SetActive(false);
  page->textNoteItem->Owner().SetActive(false);
  return page;
}

}  // namespace game
