/*
 * Assembles the shop screen: a camera with nothing but a backdrop, the shared header bar, two tabs
 * with scrolling lists and the bottom buttons. The page component is added before any widget,
 * since every builder binds buttons to its methods by name and stores texts and panels in its
 * fields. The rows themselves come from the shoprows helpers, which return the name and
 * description texts, and the code here sorts those into the matching fields. It opens on the
 * single-use items, with the upgrades panel hidden.
 */
#include "content/pages/ShopPage.h"

#include <string>

#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/pages/PageHeader.h"
#include "content/pages/PageStage.h"
#include "content/pages/ShopRows.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/pages/PageShopItems.h"
#include "ui/widgets/AutoScaleUILabel.h"

namespace game::shoppage {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Place;
using mainpage::Stretch;
using mainpage::TopStrip;

// Far below the track, apart from the other pages' stages: the camera sees only its backdrop.
constexpr Vector3 kStage{0, -3000, 800};
constexpr Color kBackground{0.05f, 0.11f, 0.24f, 1};
constexpr Color kPanel{0.03f, 0.07f, 0.16f, 0.85f};
constexpr Color kTabOff{0.16f, 0.28f, 0.5f, 1};
// Distances from the top of the canvas, and the strip kept free at the bottom. The tab row is 48
// high, so it ends at 70 + 48 = 118 and the panels start 6 below it.
constexpr float kTabsTop = 70, kPanelsTop = 124, kButtonsHeight = 96;
constexpr float kTitleHeight = 38;

void BuildHeader(engine::Engine& engine, engine::GameObject* canvas, PageShopItems& page) {
  BuildPageHeader(engine, canvas, page.textHighScore, page.textKey, page.textCoin);
}

// Both tab buttons begin in the "off" colour; marking the open one is left to the page.
engine::GameObject* TabButton(engine::Engine& engine, engine::GameObject* row, const char* name, PageShopItems& page,
                              const char* method, engine::Ref<engine::ui::Text>& label, const LangText& text) {
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, row, At({0.5f, 0.5f}, {0, 0}, {200, 46}), kTabOff, &page, method);
  auto* size = button->AddComponent<engine::ui::LayoutElement>();
  // The row lays its buttons out by these preferred sizes, so two tabs with the spacing of 10 take
  // 430 units.
  size->SetPreferredWidth(210);
  size->SetPreferredHeight(46);
  label = mainpage::Caption(engine, "Label", button, Stretch({0.5f, 0.5f}, {0, 0}, {-14, 0}), 21,
                            TextAnchor::MiddleCenter, mainpage::kWhite, text[0]);
  label->SetBestFit(true, 10, 21);
  return button;
}

// A tab's panel between the tab row and the bottom buttons, with its title.
engine::GameObject* TabPanel(engine::Engine& engine, engine::GameObject* canvas, const char* name,
                             engine::Ref<engine::ui::Text>& title, const LangText& text) {
  // With 124 above and 96 below, the panel is 220 shorter than the canvas and its centre lies 14
  // lower, so both margins hold at any screen height. Both panels get the same place, and only one
  // may be active.
  engine::GameObject* panel = mainpage::Plain(
      engine, name, canvas,
      Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kButtonsHeight - kPanelsTop) / 2}, {-20, -(kPanelsTop + kButtonsHeight)}},
      kPanel);
  title = mainpage::Caption(engine, "Title", panel, TopStrip(-4, kTitleHeight), 24, TextAnchor::MiddleCenter,
                            mainpage::kGold, text[0]);
  title->SetBestFit(true, 12, 24);
  return panel;
}

// Fills both panels completely before one is hidden, so switching tabs later only needs the stored
// panel objects.
void BuildTabs(engine::Engine& engine, engine::GameObject* canvas, PageShopItems& page) {
  engine::GameObject* tabRow = mainpage::Rect(engine, "TabRow", canvas, TopStrip(-kTabsTop, 48));
  auto* tabs = tabRow->AddComponent<engine::ui::HorizontalLayoutGroup>();
  tabs->spacing = 10;
  tabs->childAlignment = TextAnchor::MiddleCenter;
  tabs->forceExpandHeight = false;
  page.buttonBuyItem = TabButton(engine, tabRow, "ButtonTabBuyItem", page, "ButtonBuyItemClick", page.textBuyItemA,
                                 AllLanguages::shopBuyItem);
  page.buttonUpgrades = TabButton(engine, tabRow, "ButtonTabUpgrades", page, "ButtonUpgradesClick",
                                  page.textUpgradeA, AllLanguages::shopUpgrades);

  // Single-use items, under their heading.
  engine::GameObject* items = TabPanel(engine, canvas, "PanelBuyItem", page.textBuyItemB, AllLanguages::shopBuyItem);
  // Takes 38 to 64 units below the panel's top; the list then starts at 68.
  page.textSingleUse = mainpage::Caption(engine, "TextSingleUse", items, TopStrip(-kTitleHeight, 26), 18,
                                         TextAnchor::MiddleCenter, {0.75f, 0.85f, 1, 1}, AllLanguages::shopSingleUse[0]);
  // ScrollList sets this pointer and returns the parent for the rows. Each row needs both, so the
  // list has to come first.
  engine::ui::ScrollRect* itemList = nullptr;
  engine::GameObject* itemRows = shoprows::ScrollList(engine, items, kTitleHeight + 30, itemList);
  // One line per row: the item's code and price, and the two page fields that receive its texts.
  // The members are references, so assigning to them in the loop writes straight into the page.
  // The codes begin at 2, and code 2, for instance, fills textHoverboard and textHoverboardNote.
  const struct {
    int code, price;
    engine::Ref<engine::ui::Text>&name, &note;
  } singles[] = {{2, kPriceHoverboard, page.textHoverboard, page.textHoverboardNote},
                 {3, kPriceChestBox, page.textChestBox, page.textChestBoxNote},
                 {4, kPriceHeadStart, page.textHeadStart, page.textHeadStartNote},
                 {5, kPriceScoreBooster, page.textScoreBooster, page.textScoreBoosterNote}};
  // Rows are created in table order, so reordering the table reorders the list on screen.
  for (const auto& single : singles) {
    shoprows::RowTexts texts = shoprows::SingleUseRow(engine, itemRows, itemList, page, single.code, single.price);
    single.name = texts.name;
    single.note = texts.description;
  }

  // Upgrades.
  engine::GameObject* upgrades = TabPanel(engine, canvas, "PanelUpgrades", page.textUpgradeB, AllLanguages::shopUpgrades);
  engine::ui::ScrollRect* upgradeList = nullptr;
  // There is no second heading on this tab, so the list starts at 42 instead of 68.
  engine::GameObject* upgradeRows = shoprows::ScrollList(engine, upgrades, kTitleHeight + 4, upgradeList);
  // The position in both arrays is the upgrade code, so code 0 fills textJetpack and code 5
  // textHoverboardU. The order must follow the codes that UpgradeRow uses, or texts end up in the
  // wrong fields.
  engine::Ref<engine::ui::Text>* names[] = {&page.textJetpack, &page.textSuperSneaker, &page.textMagnet,
                                            &page.textMultiplier, &page.textHoverbike, &page.textHoverboardU};
  engine::Ref<engine::ui::Text>* notes[] = {&page.textJetpackNote,    &page.textSuperSneakerNote, &page.textMagnetNote,
                                            &page.textMultiplierNote, &page.textHoverbikeNote,    &page.textHoverboardUNote};
  // The limit has to match the length of both arrays; a larger one would read past their ends.
  for (int code = 0; code < 6; ++code) {
    shoprows::RowTexts texts = shoprows::UpgradeRow(engine, upgradeRows, upgradeList, page, code);
    *names[code] = texts.name;
    *notes[code] = texts.description;
  }

  page.panelBuyItem = items;
  page.panelUpgrades = upgrades;
  // Leaves the single-use items as the tab shown first.
  upgrades->SetActive(false);
}

// The page keeps only the labels of these buttons, not their objects. The order of the calls gives
// the order in the row: home, play, rank.
void BuildButtons(engine::Engine& engine, engine::GameObject* canvas, PageShopItems& page) {
  engine::GameObject* row = mainpage::BottomButtonRow(engine, canvas, 16, 14);
  mainpage::BottomButton(engine, row, "ButtonGoHome", 130, mainpage::kBlue, &page, "ButtonGoHomeClick", page.textHome,
               AllLanguages::playGoHome[0], 24, 11);
  engine::GameObject* play = mainpage::BottomButton(engine, row, "ButtonPlay", 170, mainpage::kGreen, &page, "ButtonPlayClick",
                                          page.textPlay, AllLanguages::menuPlay[0], 32, 11);
  auto* fit = page.textPlay->Owner().AddComponent<AutoScaleUILabel>();
  // Gives the label's widget the rect of the play button, so that the button can take the width
  // its word needs.
  fit->background = play->GetComponent<engine::ui::RectTransform>();
  mainpage::BottomButton(engine, row, "ButtonRank", 130, mainpage::kPurple, &page, "ButtonRankClick", page.textRank,
               AllLanguages::menuTopRun[0], 22, 11);
}

}  // namespace
}  // namespace game::shoppage

namespace game {

// Returns null before creating anything if the camera object is absent, so callers have to check
// the result.
PageShopItems* BuildShopPage(engine::Engine& engine, engine::GameObject& pageRoot) {
  engine::GameObject* object = pageRoot.Find("MainCamera");
  if (!object) {
    engine::Log::Error("the shop page root has no \"MainCamera\" child; the page is not built");
    return nullptr;
  }
  // The camera looks straight ahead without pitch. Its range ends 60 units away, so anything
  // placed near this spot would show up behind the canvas.
  pages::StageCamera(*object, shoppage::kStage, 0, shoppage::kBackground);
  auto* page = object->AddComponent<PageShopItems>();
  engine::GameObject* canvas = pages::PageCanvas(engine, *object, kShopCanvas);
  shoppage::BuildHeader(engine, canvas, *page);
  shoppage::BuildTabs(engine, canvas, *page);
  shoppage::BuildButtons(engine, canvas, *page);
  return page;
}

}  // namespace game
