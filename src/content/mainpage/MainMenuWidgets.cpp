/*
 * Builds the whole main menu under the canvas: the tap surface, the top bar, the title, two rows
 * of wide buttons and a row of small ones. Three helpers make the repeated pieces, and
 * BuildMainMenu stores the objects and texts on the page so that it can update them later. Clicks
 * are tied to PageMainGame by method name, so renaming a method there means changing the string
 * here too, and the compiler will not notice a mismatch. Places are fixed numbers tuned to each
 * other, so moving one piece can push it into a neighbour.
 */
#include "content/mainpage/MainMenuWidgets.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/mainpage/MenuIdleMotion.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using mainpage::At;
using mainpage::Fill;
using mainpage::kWhite;
using mainpage::kGold;
using mainpage::kChip;
using mainpage::kBlue;
using mainpage::kGreen;
using mainpage::kOrange;
using mainpage::kPurple;
using mainpage::kRed;
using mainpage::kTeal;
using engine::text::TextAnchor;


// A counter at the top: a dark chip with an icon and a number, a button while its box exists. The
// number takes the chip right of the icon, so no count reaches under the icon.
engine::GameObject* Counter(engine::Engine& engine, engine::GameObject* bar, const char* name, float x, float width,
                            MainPageIcon icon, PageMainGame& page, const char* method,
                            engine::Ref<engine::ui::Text>& number, const char* start) {
  // A null method also passes a null target, so the chip is made without a click handler; the coin
  // counter uses this. The x is the chip's right edge, measured from the right end of the bar.
  engine::GameObject* chip =
      mainpage::FaceButton(engine, name, bar, At({1, 0.5f}, {x, 0}, {width, 44}), kChip, method ? &page : nullptr,
                           method);
  mainpage::Picture(engine, "Icon", chip, At({0, 0.5f}, {8, 0}, {34, 34}), icon, kWhite);
  // Width less 56, moved 22 right, puts the text's left edge at 50 whatever the chip's width,
  // while the icon ends at 42. A 110 wide chip leaves the number 50 to 104, a 140 wide one 50 to
  // 134.
  number = mainpage::Caption(engine, "Number", chip, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {22, 0}, {-56, 0}}, 24,
                             TextAnchor::MiddleCenter, kWhite, start);
  number->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  // A long count shrinks from size 24 down to 14 at the least before it runs out of room.
  number->SetBestFit(true, 14, 24);
  return chip;
}

// A wide menu button with its label.
engine::GameObject* MenuButton(engine::Engine& engine, engine::GameObject* parent, const char* name,
                               Vector2 position, const Color& color, PageMainGame& page, const char* method,
                               engine::Ref<engine::ui::Text>& label, const char* english) {
  // All wide buttons share this 146 by 58 size. The caller spaces them 154 across and 68 up,
  // leaving gaps of 8 and 10, so a larger size here needs new positions there.
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, parent, At({0.5f, 0}, position, {146, 58}), color, &page, method);
  // The label is handed back through the reference, which callers bind to a field of the page; the
  // text given here is just the starting one.
  label = mainpage::Caption(engine, "Label", button, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, 0}}, 22,
                            TextAnchor::MiddleCenter, kWhite, english);
  // Long words of some languages shrink to the button rather than run past it.
  label->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  label->SetBestFit(true, 11, 22);
  return button;
}

// A round icon button in the row of small ones.
engine::GameObject* IconButton(engine::Engine& engine, engine::GameObject* parent, const char* name, float x,
                               MainPageIcon icon, const Color& color, PageMainGame& page, const char* method) {
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, parent, At({0.5f, 0}, {x, 0}, {52, 52}), color, &page, method);
  // The name Icon is relied on by BuildMainMenu, which looks the record button's picture up by it.
  mainpage::Picture(engine, "Icon", button, At({0.5f, 0.5f}, {0, 0}, {32, 32}), icon, kWhite);
  return button;
}

}  // namespace

// Call it once for a page: every call builds another menu and points the page's fields at the new
// objects. The canvas and the page must outlive the menu, whose buttons call back into the page.
void BuildMainMenu(engine::Engine& engine, engine::GameObject& canvas, PageMainGame& page) {
  engine::GameObject* menu = mainpage::Rect(engine, kMainMenuName, &canvas, Fill());
  page.containUIMenu = menu;

  // Behind everything: a tap anywhere that is not a button starts the run.
  engine::GameObject* surface = mainpage::Plain(engine, kTapSurfaceName, menu, Fill(), {0, 0, 0, 0}, true);
  surface->AddComponent<engine::ui::Button>()->onClick.AddMethod(&page, "ClickPlayGame", true);

  // Top bar: settings on the left, the wallet on the right, clear of each other.
  engine::GameObject* bar = mainpage::Rect(engine, "TopBar", menu, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 50}});
  engine::GameObject* settings =
      mainpage::FaceButton(engine, "ButtonSetting", bar, At({0, 0.5f}, {0, 0}, {48, 48}), kChip, &page,
                           "ButtonSettingClick");
  mainpage::Picture(engine, "Icon", settings, At({0.5f, 0.5f}, {0, 0}, {34, 34}), MainPageIcon::Gear, kWhite);
  page.buttonSetting = settings;

  engine::Ref<engine::ui::Text> coins;
  // The three counters are laid out from the right with gaps of 8: keys end at 0 and are 110 wide,
  // boards end at -118 and are 110 wide, coins end at -236. Widening one means moving those to its
  // left.
  Counter(engine, bar, "CoinCounter", -236, 140, MainPageIcon::Coin, page, nullptr, coins, "0");
  // The counter fills a local reference first, and this line passes it on; without it the page
  // would have no coin text to write to.
  page.textTotalCoin = coins;
  engine::GameObject* skis = Counter(engine, bar, "ButtonSkisMenu", -118, 110, MainPageIcon::Board, page,
                                     "ButtonSkisMenuClick", page.textSkis, "0");
  page.buttonSkis = skis;
  // An empty rectangle at the lower edge of the chip, reaching 18 below it. It draws nothing
  // itself and gives the page a place to attach things to.
  page.parentSkis = mainpage::Rect(engine, "ParentSkis", skis, At({0.5f, 0}, {0, -18}, {100, 30}));
  // The counts start at 0: the page writes a count only when it changes.
  engine::GameObject* keys =
      Counter(engine, bar, "ButtonKeyMenu", 0, 110, MainPageIcon::Key, page, "ButtonKeyMenuClick", page.textKey, "0");
  page.buttonKey = keys;
  page.parentKey = mainpage::Rect(engine, "ParentKey", keys, At({0.5f, 0}, {0, -18}, {100, 30}));

  // The way to free boards and keys, under the counters while their boxes exist.
  engine::GameObject* getFree = mainpage::FaceButton(engine, "ButtonGetFree", menu, At({1, 1}, {-140, -92}, {250, 34}),
                                                     {0.09f, 0.52f, 0.23f, 0.9f}, &page, "ButtonKeyMenuClick");
  // The first entry of the language array is the starting text, as for the other labels below.
  page.textNoteGetFree = mainpage::Caption(engine, "Note", getFree, Fill(), 16, TextAnchor::MiddleCenter, kWhite,
                                           AllLanguages::menuGetFree[0], false);
  page.textNoteGetFree->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  page.textNoteGetFree->SetBestFit(true, 10, 16);
  // Its click names the same method as the key counter, ButtonKeyMenuClick, so a change to that
  // method affects both buttons.
  page.buttonGetFree = getFree;

  // The title.
  mainpage::Caption(engine, "Title", menu, At({0.5f, 1}, {0, -170}, {460, 90}), 64, TextAnchor::MiddleCenter, kGold,
                    AllLanguages::gameName);
  // The star fills y = -130 to -166, between the free-items button, which ends at -126, and the
  // title, which starts at -170. The helper takes the picture by reference, hence the dereference.
  AddTitleStarTwirl(*mainpage::Picture(engine, "TitleStar", menu, At({0.5f, 1}, {168, -130}, {36, 36}),
                                       MainPageIcon::Star, kGold));

  // Tap to play, over the hero's feet.
  page.textTapToPlay = mainpage::Caption(engine, "TextTapToPlay", menu, At({0.5f, 0}, {0, 250}, {440, 60}), 40,
                                         TextAnchor::MiddleCenter, kWhite, AllLanguages::menuTapToPlay[0]);

  // Two rows of menu buttons at the bottom.
  page.buttonMissions = MenuButton(engine, menu, "ButtonMissions", {-154, 160}, kOrange, page, "ButtonMissionsClick",
                                   page.textButMission, AllLanguages::menuMissions[0]);
  page.buttonChallenge = MenuButton(engine, menu, "ButtonChallenge", {0, 160}, kPurple, page, "ButtonChallengeClick",
                                    page.textButChallenge, AllLanguages::menuChallenge[0]);
  page.buttonTopRun = MenuButton(engine, menu, "ButtonTopRun", {154, 160}, kTeal, page, "ButtonRankingClick",
                                 page.textButTopRun, AllLanguages::menuTopRun[0]);
  page.buttonHero = MenuButton(engine, menu, "ButtonHero", {-154, 92}, kBlue, page, "ButtonHeroClick",
                               page.textButHero, AllLanguages::menuHero[0]);
  page.buttonShop = MenuButton(engine, menu, "ButtonShop", {0, 92}, kGreen, page, "ButtonShopClick", page.textButShop,
                               AllLanguages::menuShop[0]);
  page.buttonOnline = MenuButton(engine, menu, "ButtonOnline", {154, 92}, kRed, page, "ButtonOnlineClick",
                                 page.textButOnline, AllLanguages::menuOnline[0]);

  // Small round buttons along the bottom edge.
  engine::GameObject* row = mainpage::Rect(engine, "SmallButtons", menu, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {0, 52}});
  // Five buttons of 52 stand 75 apart, from -150 to 150. The row covers y = 18 to 70, which leaves
  // 22 below the wide buttons starting at 92.
  page.buttonRate = IconButton(engine, row, "ButtonRate", -150, MainPageIcon::Star, kOrange, page, "ButtonRateClick");
  page.buttonShare =
      IconButton(engine, row, "ButtonShare", -75, MainPageIcon::Arrow, kBlue, page, "ButtonShareFacebook");
  page.buttonInvite =
      IconButton(engine, row, "ButtonInvite", 0, MainPageIcon::Avatar, kBlue, page, "ButtonInviteFacebook");
  engine::GameObject* record = IconButton(engine, row, "ButtonRecord", 75, MainPageIcon::Record, kRed, page, "ButtonRecord");
  page.buttonRecord = record;
  // Finds the picture by the name IconButton gives it. Nothing checks the result, so renaming that
  // child would make this line follow a null pointer.
  page.imgRecordIcon = record->Find("Icon")->GetComponent<engine::ui::Image>();
  // Made directly from FaceButton because it carries a word instead of an icon; position and size
  // are those IconButton would give it at x = 150.
  engine::GameObject* upload =
      mainpage::FaceButton(engine, "ButtonUploadVideo", row, At({0.5f, 0}, {150, 0}, {52, 52}), kGreen, &page,
                                                      "ButtonUploadVideo");
  page.butShareVideo = upload;
  page.textButUpVideo = mainpage::Caption(engine, "Label", upload, Fill(), 10, TextAnchor::MiddleCenter, kWhite,
                                          AllLanguages::menuUpVideo[0], false);
}

}  // namespace game
