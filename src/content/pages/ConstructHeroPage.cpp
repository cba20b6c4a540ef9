/*
 * Builds the page for viewing and buying characters and hoverboards. BuildConstructHeroPage sets
 * up the stage camera, adds the PageConstructHero component to the camera's object, then has
 * helpers build the header, two tabs, bottom buttons and the 3D stage. The helpers share that
 * component: they store the widgets they make in its fields and bind buttons to its methods, so it
 * has to exist before they run. Methods are bound by name as strings, so renaming one in the page
 * class means changing it here too.
 */
#include "content/pages/ConstructHeroPage.h"

#include <algorithm>

#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/pages/ConstructHeroRows.h"
#include "content/pages/PageHeader.h"
#include "content/pages/PageStage.h"
#include "content/sound/HeroVoices.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/GameLayers.h"
#include "ui/pages/PageConstructHero.h"
#include "ui/widgets/AutoScaleUILabel.h"

namespace game::heropage {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Place;
using mainpage::Stretch;
using mainpage::TopStrip;

// Far below the track, apart from the other pages' stages.
constexpr Vector3 kStage{0, -3000, 1600};
// Where the preview stands: 0.8 below the stage point and 6.5 further along z. The stand is placed
// here too, so the two stay together when kStage moves.
constexpr Vector3 kShowPoint = kStage + Vector3(0, -0.8f, 6.5f);
constexpr Color kBackground{0.12f, 0.08f, 0.26f, 1};
constexpr Color kTabOff{0.16f, 0.28f, 0.5f, 1};
constexpr Color kNoteText{0.88f, 0.92f, 1, 1};
constexpr Color kNoteBack{0.03f, 0.06f, 0.16f, 0.7f};
constexpr Color kRefusal{1, 0.3f, 0.28f, 1};
// Distances from the canvas edges. The tab row starts at 70 and is 48 tall, so it ends at 118 and
// leaves a gap of 6 above the panels at 124.
constexpr float kTabsTop = 70, kPanelsTop = 124, kButtonsHeight = 96;

void BuildHeader(engine::Engine& engine, engine::GameObject* canvas, PageConstructHero& page) {
  BuildPageHeader(engine, canvas, page.textHighScore, page.textKey, page.textCoin);
}

// Makes one tab button and stores its caption through label, which is a field of the page.
// FaceButton gets no target or method, because the click is bound separately below with its sound
// flag.
engine::GameObject* TabButton(engine::Engine& engine, engine::GameObject* row, const char* name, PageConstructHero& page,
                              const char* method, engine::Ref<engine::ui::Text>& label, const LangText& text) {
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, row, At({0.5f, 0.5f}, {0, 0}, {200, 46}), kTabOff, nullptr, nullptr);
  // A tab button plays the button sound; opening the page does not.
  button->GetComponent<engine::ui::Button>()->onClick.AddMethod(&page, method, true);
  // The row has a layout group, so the button states the size it wants there: two tabs of 210 with
  // a spacing of 10 take 430 in all.
  auto* size = button->AddComponent<engine::ui::LayoutElement>();
  size->SetPreferredWidth(210);
  size->SetPreferredHeight(46);
  label = mainpage::Caption(engine, "Label", button, Stretch({0.5f, 0.5f}, {0, 0}, {-14, 0}), 21,
                            TextAnchor::MiddleCenter, mainpage::kWhite, text[0]);
  // Lets a longer word shrink from 21 down to 10 to stay inside the tab.
  label->SetBestFit(true, 10, 21);
  return button;
}

// The widgets of one tab panel, returned together so that BuildTabs can store them in either the
// character or the hoverboard fields of the page.
struct TabParts {
  engine::GameObject* panel;
  engine::ui::Text* value;
  engine::ui::Text* note;
  engine::GameObject* coin;
  engine::ui::Image* sale;
};

// A tab's panel between the tab row and the bottom buttons: see-through over the stage, with its
// title, the preview's sale badge, the description, the price button and the row.
TabParts TabPanel(engine::Engine& engine, engine::GameObject* canvas, const char* name, PageConstructHero& page,
                  const char* coinMethod, engine::Ref<engine::ui::Text>& title, const LangText& text) {
  // Stretched over the canvas, less 124 at the top and 96 at the bottom. The height is thus the
  // canvas's minus 220, and the centre moves by (96 - 124) / 2 = -14 to set the unequal margins.
  engine::GameObject* panel = mainpage::Rect(
      engine, name, canvas,
      Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kButtonsHeight - kPanelsTop) / 2}, {0, -(kPanelsTop + kButtonsHeight)}});
  title = mainpage::Caption(engine, "Title", panel, TopStrip(0, 34), 24, TextAnchor::MiddleCenter, mainpage::kGold,
                            text[0]);
  title->SetBestFit(true, 12, 24);

  TabParts parts{panel, nullptr, nullptr, nullptr, nullptr};
  // Starts with alpha 0, so the badge is present but invisible until its colour changes.
  engine::GameObject* sale = mainpage::Plain(engine, "IconSale", panel, At({1, 1}, {-24, -140}, {76, 76}), {1, 1, 1, 0});
  parts.sale = sale->GetComponent<engine::ui::Image>();

  // The description under the title, above the preview.
  engine::GameObject* noteBack =
      mainpage::Plain(engine, "Note", panel, Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -38}, {-60, 92}}, kNoteBack);
  // Descriptions run to five lines (name, origin, sizes, hobby).
  parts.note = mainpage::Caption(engine, "TextNote", noteBack, Stretch({0.5f, 0.5f}, {0, 0}, {-20, -8}), 17,
                                 TextAnchor::MiddleCenter, kNoteText, "", false);
  // The box is 92 tall less 8 for margins, so five lines get at most 16.8 each. Wrapping and
  // shrinking together, down to size 9, let a long description fit.
  parts.note->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  parts.note->SetBestFit(true, 9, 17);

  // The price button is bound to the method the caller names, so the two panels share this code
  // but buy different things.
  engine::GameObject* buy = mainpage::FaceButton(engine, "ButtonCoin", panel, At({0.5f, 0}, {0, 140}, {230, 54}),
                                                 mainpage::kGreen, &page, coinMethod);
  // The page moves the price aside for the coin, and centres a word across the whole button.
  parts.coin = mainpage::Picture(engine, "Coin", buy, At({0, 0.5f}, {14, 0}, {30, 30}), MainPageIcon::Coin,
                                 mainpage::kWhite);
  // Starts empty and spans the button, less a small margin, rather than only the space beside the
  // coin.
  parts.value = mainpage::Caption(engine, "TextValue", buy, Stretch({0.5f, 0.5f}, {0, 0}, {-16, -8}), 26,
                                  TextAnchor::MiddleCenter, mainpage::kWhite, "");
  parts.value->SetBestFit(true, 12, 26);
  return parts;
}

// Builds both tabs with the same helpers, then gives the page what it needs to fill the rows: the
// item templates, the thumbnail placement and the scroll offsets.
void BuildTabs(engine::Engine& engine, engine::GameObject* canvas, PageConstructHero& page) {
  engine::GameObject* tabRow = mainpage::Rect(engine, "TabRow", canvas, TopStrip(-kTabsTop, 48));
  auto* tabs = tabRow->AddComponent<engine::ui::HorizontalLayoutGroup>();
  tabs->spacing = 10;
  tabs->childAlignment = TextAnchor::MiddleCenter;
  // Keeps the layout from stretching the 46-high buttons to the row's 48.
  tabs->forceExpandHeight = false;
  // The same text goes on the tab and on its panel's title, kept in two fields (A for the tab, B
  // for the title) because they are separate labels.
  page.buttonBuyHero = TabButton(engine, tabRow, "ButtonTabHero", page, "ButtonBuyHeroClick", page.textCharactersA,
                                 AllLanguages::heroCharacters);
  page.buttonBuySkis = TabButton(engine, tabRow, "ButtonTabSkis", page, "ButtonBuySkisClick", page.textHoverboardA,
                                 AllLanguages::heroHoverboard);

  TabParts hero = TabPanel(engine, canvas, "PanelBuyHero", page, "ButtonCoinHeroClick", page.textCharactersB,
                           AllLanguages::heroCharacters);
  page.panelBuyHero = hero.panel;
  page.textValueHero = hero.value;
  page.textNoteHero = hero.note;
  page.coinValueHero = hero.coin;
  page.iconHeroSale = hero.sale;
  // The row goes inside the panel, so hiding the panel hides its thumbnails' row as well.
  page.contentHero = herorows::ThumbRow(engine, hero.panel, "Hero");
  // The character a player unlocks by sharing the game: shown once sharing exists.
  engine::GameObject* share = mainpage::FaceButton(engine, "ButtonShareUnlock", hero.panel,
                                                   At({0, 1}, {24, -140}, {120, 44}), mainpage::kBlue, nullptr, nullptr);
  share->SetActive(false);

  TabParts skis = TabPanel(engine, canvas, "PanelBuySkis", page, "ButtonCoinSkisClick", page.textHoverboardB,
                           AllLanguages::heroHoverboard);
  page.panelBuySkis = skis.panel;
  page.textValueSkis = skis.value;
  page.textNoteSkis = skis.note;
  page.coinValueSkis = skis.coin;
  page.iconSkisSale = skis.sale;
  page.contentSkis = herorows::ThumbRow(engine, skis.panel, "Skis");
  // Both panels cover the same rectangle, so only one may show at a time; the page starts with the
  // character tab open.
  skis.panel->SetActive(false);

  // The templates receive just the name of the click method, not the page itself.
  page.itemTempHero = herorows::RowTemplate(engine, "ItemTempHero", "ButtonHeroClick");
  page.itemTempSkis = herorows::RowTemplate(engine, "ItemTempSkis", "ButtonSkisClick");
  page.pointShowThumHero = herorows::kThumbHeroPoint;
  page.scaleShowThumHero = herorows::kThumbHeroScale;
  page.pointShowThumSkis = herorows::kThumbSkisPoint;
  page.scaleShowThumSkis = herorows::kThumbSkisScale;
  // Worked out once from the list sizes at this moment, so both lists must be filled before the
  // page is built; items added later are not counted.
  page.valueScrollHero = herorows::ScrollOffsets(static_cast<int>(Modules::listHeroUse.size()));
  page.valueScrollSkis = herorows::ScrollOffsets(static_cast<int>(Modules::listSkisUse.size()));
}

// The play button is the widest of the three, 170 against 130, and has the largest caption.
void BuildButtons(engine::Engine& engine, engine::GameObject* canvas, PageConstructHero& page) {
  engine::GameObject* row = mainpage::BottomButtonRow(engine, canvas, 16, 14);
  mainpage::BottomButton(engine, row, "ButtonGoHome", 130, mainpage::kBlue, &page, "ButtonGoHomeClick", page.textHome,
                         AllLanguages::playGoHome[0], 24, 11);
  engine::GameObject* play = mainpage::BottomButton(engine, row, "ButtonPlay", 170, mainpage::kGreen, &page,
                                                    "ButtonPlayClick", page.textPlay, AllLanguages::menuPlay[0], 32, 11);
  // Has to follow the call above, which fills page.textPlay; the caption's fitter also needs that
  // button's rectangle as its background.
  auto* fit = page.textPlay->Owner().AddComponent<AutoScaleUILabel>();
  fit->background = play->GetComponent<engine::ui::RectTransform>();
  mainpage::BottomButton(engine, row, "ButtonRank", 130, mainpage::kPurple, &page, "ButtonRankClick", page.textRank,
                         AllLanguages::menuTopRun[0], 22, 11);
}

// The stage behind the preview: a slow ray burst and a round stand, drawn by the stage camera only.
void BuildStage(engine::Engine& engine, engine::GameObject& pageRoot) {
  engine::GameObject* rays =
      pages::Model(engine, "Rays", &pageRoot, pages::RayBurst(16, 14, {0.27f, 0.15f, 0.48f, 1}, {0.12f, 0.06f, 0.25f, 1}),
                   pages::GlowMaterial());
  // Set 16 further along z than the show point and 1.9 higher, which puts the rays behind the
  // preview. The position is local to the page root.
  rays->GetTransform().SetLocalPosition(kShowPoint + Vector3(0, 1.9f, 16));
  rays->AddComponent<engine::Animator>()->SetController(pages::TurnController("", 2, 50));
  // The layer must be one that the stage camera's culling mask includes, or the rays would not be
  // drawn.
  rays->SetLayer(engine.LayerIndex(kLayerHero));
  pages::Stand(engine, &pageRoot, kShowPoint, 0.8f, {0.98f, 0.6f, 0.2f, 1}, {0.62f, 0.33f, 0.1f, 1});
}

}  // namespace
}  // namespace game::heropage

namespace game {

// Returns the page component, or null when the root has no camera child. In that case nothing has
// been added under the root, and the caller has to cope with the null.
PageConstructHero* BuildConstructHeroPage(engine::Engine& engine, engine::GameObject& pageRoot) {
  engine::GameObject* object = pageRoot.Find("MainCamera");
  if (!object) {
    engine::Log::Error("the character page root has no \"MainCamera\" child; the page is not built");
    return nullptr;
  }
  // Comes first because the next statement uses the object's Camera component.
  pages::StageCamera(*object, heropage::kStage, 0, heropage::kBackground);
  // The stage camera draws the preview and its stand; the rows' cameras draw the thumbnails.
  object->GetComponent<engine::render::Camera>()->cullingMask =
      1u << engine.LayerIndex(kLayerHero) | 1u << engine.LayerIndex(kLayerTerrain);
  // From here on the page exists, and its plain settings are filled before the helpers attach
  // widgets to it.
  auto* page = object->AddComponent<PageConstructHero>();
  page->colorError = heropage::kRefusal;
  page->pointShowHero = heropage::kShowPoint;
  page->scaleShowHero = {0.92f, 0.92f, 0.92f};
  // The hoverboard floats 0.3 above the point where a character stands, and is shown slightly
  // smaller, at 0.88 against 0.92.
  page->pointShowSkis = heropage::kShowPoint + engine::Vector3(0, 0.3f, 0);
  page->scaleShowSkis = {0.88f, 0.88f, 0.88f};
  page->audioHero = sound::HeroVoices();
  // The canvas hangs under the camera's object, while the stage below goes under the page root, so
  // moving the camera does not carry the stage along.
  engine::GameObject* canvas = pages::PageCanvas(engine, *object, kHeroCanvas);
  heropage::BuildHeader(engine, canvas, *page);
  heropage::BuildTabs(engine, canvas, *page);
  heropage::BuildButtons(engine, canvas, *page);
  heropage::BuildStage(engine, pageRoot);
  return page;
}

}  // namespace game
