/*
 * Builds the whole results screen in code: a camera that sees only the hero's layer, and a canvas
 * with the wallet, the result card, four leaderboard tabs and the bottom buttons. The page
 * component is created first, because the builders read its colours, bind buttons to its methods
 * by name and store the widgets it will drive in its fields. Nothing here reacts to data; the code
 * only sets the starting state, with the country board open and the friends tab, the login panel
 * and the replay button hidden. Vertical positions are fixed numbers that depend on one another,
 * so moving one block usually means moving its neighbours.
 */
#include "content/pages/ResultsPage.h"

#include <string>

#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoardTemplate.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/widgets/EffectUpScore.h"
#include "state/AllLanguages.h"
#include "state/GameLayers.h"
#include "ui/widgets/AutoScaleUILabel.h"
#include "ui/pages/PageAchievement.h"
#include "ui/widgets/TextEllipsis.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using mainpage::At;
using mainpage::Fill;
using mainpage::Place;
using mainpage::Stretch;
using mainpage::TopStrip;
using engine::text::TextAnchor;

// Far below the track, where the world camera never looks: the stage the hero stands on.
constexpr engine::Vector3 kStagePosition{0, -3000, 0};
// Opaque, as it is the colour the stage camera clears the screen to.
constexpr Color kStageBackground{0.09f, 0.16f, 0.3f, 1};
constexpr Color kCard{0.04f, 0.08f, 0.18f, 0.82f};
constexpr Color kBoardBack{0.05f, 0.1f, 0.22f, 0.9f};
constexpr Color kRowText{0.1f, 0.12f, 0.2f, 1};
// Height of the player's own line on the friends tab; the start of the friends list is worked out
// from it.
constexpr float kRowHeight = 46;
// Height of the title strip in each tab page; the own line and all the lists are placed below it.
constexpr float kTitleHeight = 36;


// Carries the two objects of one tab from Tab to BuildBoards, which copies them into the page's
// fields. The pointers do not own anything.
struct TabPage {
  engine::GameObject* page;
  engine::GameObject* button;
};

// A tab page over the whole board area, with its title, and its button in the tab row.
TabPage Tab(engine::Engine& engine, engine::GameObject* boards, engine::GameObject* tabRow, const char* name,
            PageAchievement& page, const char* method, engine::Ref<engine::ui::Text>& buttonLabel, engine::Ref<engine::ui::Text>& title,
            const LangText& text) {
  // All four tab pages fill the same area, so only one may be active at a time or they would
  // overlap.
  engine::GameObject* tabPage = mainpage::Rect(engine, name, boards, Fill());
  title = mainpage::Caption(engine, "Title", tabPage, TopStrip(-2, kTitleHeight), 24, TextAnchor::MiddleCenter,
                            mainpage::kGold, text[0]);
  // The object name is derived from the tab's name: "TopFriend" gives "ButtonTopFriend". The
  // string lives until the function returns, so the pointer passed on below stays valid for the
  // call.
  std::string buttonName = std::string("Button") + name;
  // The face starts in the page's own "off" colour, and a press calls the named method on the
  // page, so the name must match one the page offers.
  engine::GameObject* button = mainpage::FaceButton(engine, buttonName.c_str(), tabRow,
                                                    At({0, 0.5f}, {0, 0}, {110, 40}), page.colorTabOff, &page, method);
  auto* size = button->AddComponent<engine::ui::LayoutElement>();
  // With the row's spacing of 6, four tabs take 4 * 110 + 3 * 6 = 458 units.
  size->SetPreferredWidth(110);  // four tabs fit the narrowest screen
  size->SetPreferredHeight(40);
  buttonLabel = mainpage::Caption(engine, "Label", button, Stretch({0.5f, 0.5f}, {0, 0}, {-8, 0}), 15,
                                  TextAnchor::MiddleCenter, mainpage::kWhite, text[0]);
  // Longer translations shrink from 15 down to 9 to stay inside the fixed button width.
  buttonLabel->SetBestFit(true, 9, 15);
  return {tabPage, button};
}

// Keys and coins only, with positions of its own. Both counters are measured from the right edge,
// which keeps 74 units free there: the coins take 74 + 140 = 214, and the keys start at 222, a gap
// of 8.
void BuildHeader(engine::Engine& engine, engine::GameObject* canvas, PageAchievement& page) {
  engine::GameObject* bar = mainpage::Rect(engine, "TopBar", canvas, TopStrip(-10, 50));
  engine::GameObject* keys =
      mainpage::Plain(engine, "KeyCounter", bar, At({1, 0.5f}, {-222, 0}, {118, 44}), mainpage::kChip);
  mainpage::Picture(engine, "Icon", keys, At({0, 0.5f}, {8, 0}, {34, 34}), MainPageIcon::Key, mainpage::kWhite);
  page.textKey = mainpage::Caption(engine, "Number", keys, Stretch({0.5f, 0.5f}, {22, 0}, {-56, 0}), 24,
                                   TextAnchor::MiddleCenter, mainpage::kWhite, "0");
  engine::GameObject* coins =
      mainpage::Plain(engine, "CoinCounter", bar, At({1, 0.5f}, {-74, 0}, {140, 44}), mainpage::kChip);
  mainpage::Picture(engine, "Icon", coins, At({0, 0.5f}, {8, 0}, {34, 34}), MainPageIcon::Coin, mainpage::kWhite);
  page.textCoin = mainpage::Caption(engine, "Number", coins, Stretch({0.5f, 0.5f}, {22, 0}, {-56, 0}), 24,
                                    TextAnchor::MiddleCenter, mainpage::kWhite, "0");
  // Runs after both captions are stored, as it reaches them through the page's references.
  // Wrapping plus best fit makes a long amount shrink to as little as 14 instead of running out of
  // its chip.
  for (engine::ui::Text* number : {page.textKey.Get(), page.textCoin.Get()}) {
    number->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
    number->SetBestFit(true, 14, 24);
  }
}

// The run's score and coins, and the offer to double the coins, beside the hero.
void BuildResultCard(engine::Engine& engine, engine::GameObject* canvas, PageAchievement& page) {
  engine::GameObject* card = mainpage::Picture(engine, "ResultCard", canvas, At({1, 1}, {-14, -72}, {262, 262}),
                                               MainPageIcon::RoundedFace, kCard);
  // The pivot in the top right corner makes the offset count from that corner: the card hangs from
  // 72 to 334 below the top edge, 10 above the tab row at 344.
  card->GetComponent<engine::ui::RectTransform>()->SetPivot({1, 1});
  // Mind the names: textScore is the heading in words, and textHighScore is the big number under
  // it.
  page.textScore = mainpage::Caption(engine, "TextScore", card, TopStrip(-12, 34), 26, TextAnchor::MiddleCenter,
                                     mainpage::kGold, AllLanguages::topScore[0]);
  page.textHighScore = mainpage::Caption(engine, "TextHighScore", card, TopStrip(-48, 64), 54, TextAnchor::MiddleCenter,
                                         mainpage::kWhite, "0");
  // The counting effect sits on the number's own object, so it works on that text alone; the run's
  // coins below get a separate one.
  page.textHighScore->Owner().AddComponent<EffectUpScore>();

  engine::GameObject* coinLine = mainpage::Rect(engine, "CoinLine", card, TopStrip(-118, 48));
  mainpage::Picture(engine, "Icon", coinLine, At({0.5f, 0.5f}, {-70, 0}, {38, 38}), MainPageIcon::Coin,
                    mainpage::kWhite);
  page.textHighCoin = mainpage::Caption(engine, "TextHighCoin", coinLine, Stretch({0.5f, 0.5f}, {24, 0}, {-100, 0}), 38,
                                        TextAnchor::MiddleCenter, mainpage::kLime, "0");
  page.textHighCoin->Owner().AddComponent<EffectUpScore>();

  // The blink's green is deep enough for its white label to read on it.
  page.colorBlinkCoinB = {0.05f, 0.5f, 0.15f, 1};
  // Face and label start in the first colours of the page's blink pair, so the button already
  // looks right before any blinking starts. With 22 below and a height of 56, it covers 184 to 240
  // of the card's 262 units, clear of the coin line, which ends at 166.
  engine::GameObject* button = mainpage::FaceButton(engine, "ButtonDoubleCoin", card, At({0.5f, 0}, {0, 22}, {226, 56}),
                                                    page.colorBlinkCoinA, &page, "DoubleCoins");
  button->GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 0});
  // The button component is kept here, not its object, unlike the shop and tab buttons, which are
  // stored as objects.
  page.doubleCoin = button->GetComponent<engine::ui::Button>();
  // The label takes the button right of the coin, so no language's words reach under it.
  mainpage::Picture(engine, "Icon", button, At({0, 0.5f}, {10, 0}, {34, 34}), MainPageIcon::Coin, mainpage::kWhite);
  // The label is 58 narrower than the button and shifted 21 right, so it starts 50 from the left
  // edge and ends 8 before the right one. The icon ends at 44, which leaves 6 between them.
  page.textDoubleCoin =
      mainpage::Caption(engine, "Label", button, Stretch({0.5f, 0.5f}, {21, 0}, {-58, 0}), 22, TextAnchor::MiddleCenter,
                        page.colorBlinkTextA, AllLanguages::topDoubleCoin[0], false);
  page.textDoubleCoin->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  page.textDoubleCoin->SetBestFit(true, 12, 22);

  // Left of the card (narrower on a tall phone), at the hero's feet (the board tabs take the row under the card): the run
  // just played, played back.
  // Not named for "play": the bot taps the page's buttons by such words.
  engine::GameObject* watch = mainpage::FaceButton(engine, "ButtonWatchRun", canvas, At({0, 1}, {10, -276}, {156, 56}),
                                                   mainpage::kBlue, &page, "WatchReplayClick");
  // With the pivot in the top left corner the button covers 276 to 332 below the top edge, so it
  // stays 12 above the tab row.
  watch->GetComponent<engine::ui::RectTransform>()->SetPivot({0, 1});
  page.textWatchReplay = mainpage::Caption(engine, "Label", watch, Stretch({0.5f, 0.5f}, {0, 0}, {-16, 0}), 20,
                                           TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::replayWatch[0]);
  page.textWatchReplay->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  page.textWatchReplay->SetBestFit(true, 11, 20);
  // Starts hidden, and the object is stored in the page so that it can be switched on later.
  watch->SetActive(false);
  page.buttonWatchReplay = watch;
}

// The friends tab's own line and its login panel.
void BuildFriendsExtras(engine::Engine& engine, engine::GameObject* friends, PageAchievement& page) {
  // Lies directly below the title, from 40 to 86 units down, above the place where the friends
  // list begins.
  engine::GameObject* own =
      mainpage::Plain(engine, "OwnLine", friends,
                      Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kTitleHeight - 4}, {-12, kRowHeight}}, page.colorOwnRow);
  // The columns of the line are index 6 to 44, avatar 50 to 88, and name from 96 on. Changing one
  // width means shifting everything to its right.
  page.fbIndex = mainpage::Caption(engine, "Index", own, Place{{0, 0}, {0, 1}, {0, 0.5f}, {6, 0}, {38, 0}}, 20,
                                   TextAnchor::MiddleCenter, kRowText, "1", false);
  page.fbAvatar =
      mainpage::Picture(engine, "Avatar", own, At({0, 0.5f}, {50, 0}, {38, 38}), MainPageIcon::Avatar, {1, 1, 1, 1})
          ->GetComponent<engine::ui::Image>();
  // The width of -96 - 120 leaves out the 96 units before the name and 120 at the right end. The
  // score takes 104 units ending 10 before the edge, so 6 remain between the two.
  page.fbName = mainpage::Caption(engine, "Name", own, Place{{0, 0}, {1, 1}, {0, 0.5f}, {96, 0}, {-96 - 120, 0}}, 20,
                                  TextAnchor::MiddleLeft, kRowText, AllLanguages::topNoName[0], false);
  page.fbName->Owner().AddComponent<TextEllipsis>();
  // Both fields refer to the same text, so writing the "no name" wording through one replaces a
  // name set through the other.
  page.textNoName = page.fbName;
  page.fbScore = mainpage::Caption(engine, "Score", own, Place{{1, 0}, {1, 1}, {1, 0.5f}, {-10, 0}, {104, 0}}, 20,
                                   TextAnchor::MiddleRight, kRowText, "0", false);

  // Shrunk by 140 and moved down by 60, the panel starts 130 below the top of the tab page and
  // ends 10 above its bottom, which keeps it clear of the own line.
  engine::GameObject* login =
      mainpage::Rect(engine, "PanelFBLogin", friends, Stretch({0.5f, 0.5f}, {0, -60}, {0, -140}));
  engine::GameObject* button =
      mainpage::FaceButton(engine, "ButtonLoginFB", login, At({0.5f, 0.5f}, {0, 20}, {280, 56}), mainpage::kBlue, &page,
                           "ButtonLoginFacebook");
  page.textLoginFB = mainpage::Caption(engine, "Label", button, Stretch({0.5f, 0.5f}, {0, 0}, {-16, 0}), 22,
                                       TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::topLoginFacebook[0]);
  page.textLoginFB->SetBestFit(true, 12, 22);
  // Starts empty; the wording is filled in through the page's field.
  page.textNoteBonus = mainpage::Caption(engine, "TextNoteBonus", login, At({0.5f, 0.5f}, {0, -30}, {400, 30}), 18,
                                         TextAnchor::MiddleCenter, mainpage::kGold, "");
  page.panelFBLogin = login;
  // The panel is switched off as a whole, so activating this one object brings back the button and
  // the note together.
  login->SetActive(false);
}

// Creates the tab row, the board area and the four tabs, then the list templates and loading
// texts, and finally sets which tab is open. That last step comes at the end so that everything is
// already stored in the page.
void BuildBoards(engine::Engine& engine, engine::GameObject* canvas, PageAchievement& page) {
  engine::GameObject* tabRow = mainpage::Rect(engine, "TabRow", canvas, TopStrip(-344, 44));
  auto* tabs = tabRow->AddComponent<engine::ui::HorizontalLayoutGroup>();
  tabs->spacing = 6;
  tabs->childAlignment = TextAnchor::MiddleCenter;
  // Keeps the buttons at their preferred height of 40 instead of stretching them to the row's 44.
  tabs->forceExpandHeight = false;

  // Between the tab row and the bottom buttons.
  constexpr float kTop = 394, kBottom = 96;
  // The area is 394 + 96 = 490 shorter than the canvas and its centre lies 149 lower, which leaves
  // exactly 394 above and 96 below on any screen height. The tab row ends at 388, so 6 units
  // separate the two.
  engine::GameObject* boards = mainpage::Plain(
      engine, "Boards", canvas,
      Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (kBottom - kTop) / 2}, {-20, -(kTop + kBottom)}}, kBoardBack);

  // The order of these calls is the order of the buttons in the row: friends, country, world,
  // multiplayer.
  TabPage friends = Tab(engine, boards, tabRow, "TopFriend", page, "ButtonTopFacebookClick", page.textTopFriendA,
                        page.textTopFriendB, AllLanguages::topTopFriend);
  TabPage country = Tab(engine, boards, tabRow, "TopCountry", page, "ButtonTopCountryClick", page.textTopCountryA,
                        page.textTopCountryB, AllLanguages::topTopCountry);
  TabPage world = Tab(engine, boards, tabRow, "TopWorld", page, "ButtonTopWorldClick", page.textTopWorldA,
                      page.textTopWorldB, AllLanguages::topTopWorld);
  TabPage multiplayer = Tab(engine, boards, tabRow, "TopMultiplayer", page, "ButtonTopMultiplayerClick",
                            page.textTopMultiplayerA, page.textTopMultiplayerB, AllLanguages::topTopMultiplayer);
  page.parentListFriend = friends.page;
  page.parentListCountry = country.page;
  page.parentListWorld = world.page;
  page.parentListMultiplayer = multiplayer.page;
  page.buttonTopFriend = friends.button;
  page.buttonTopCountry = country.button;
  page.buttonTopWorld = world.button;
  page.buttonTopMultiplayer = multiplayer.button;

  constexpr float kBoardTop = kTitleHeight + 4;
  // The friends list starts lower because the player's own line stands above it: 40 + 46 + 6 = 92,
  // against 40 on the other tabs.
  constexpr float kFriendsTop = kBoardTop + kRowHeight + 6;
  // The templates are built without a tab page as parent; the page gets them through these fields.
  page.listTempFriend = BuildBoardTemplate(engine, "ListTempFriend", kFriendsTop);
  page.listTempCountry = BuildBoardTemplate(engine, "ListTempCountry", kBoardTop);
  page.listTempWorld = BuildBoardTemplate(engine, "ListTempWorld", kBoardTop);
  page.listTempMultiplayer = BuildBoardTemplate(engine, "ListTempMultiplayer", kBoardTop);
  // Each point repeats the top given to its template above, negated because y grows upwards. The
  // two values have to stay equal, 92 for friends and 40 for the rest.
  page.pointListFriend = {0, -kFriendsTop};
  page.pointListCountry = {0, -kBoardTop};
  page.pointListWorld = {0, -kBoardTop};
  page.pointListMultiplayer = {0, -kBoardTop};

  BuildFriendsExtras(engine, friends.page, page);
  // The letters do not follow the tab order: A is friends, B world, C country and D multiplayer.
  page.panelLoadingA = BuildBoardLoadingText(engine, friends.page, kFriendsTop, page.textLoadingA);
  page.panelLoadingB = BuildBoardLoadingText(engine, world.page, kBoardTop, page.textLoadingB);
  page.panelLoadingC = BuildBoardLoadingText(engine, country.page, kBoardTop, page.textLoadingC);
  page.panelLoadingD = BuildBoardLoadingText(engine, multiplayer.page, kBoardTop, page.textLoadingD);
  // Only the friends text is switched off itself. Those of world and multiplayer disappear with
  // their pages below, and the country one is left as it was built.
  page.panelLoadingA->SetActive(false);

  // The country page is the one left active, so it is the board shown at first.
  friends.page->SetActive(false);
  world.page->SetActive(false);
  multiplayer.page->SetActive(false);
  // Without this button the row holds three tabs, 3 * 110 + 2 * 6 = 342 units wide.
  friends.button->SetActive(false);
}

// Home, play and shop along the bottom, centred whichever of them show.
void BuildButtons(engine::Engine& engine, engine::GameObject* canvas, PageAchievement& page) {
  engine::GameObject* row = mainpage::BottomButtonRow(engine, canvas, 18, 16);
  mainpage::BottomButton(engine, row, "ButtonGoHome", 130, mainpage::kBlue, &page, "ButtonGoHomeClick", page.textHome,
               AllLanguages::playGoHome[0], 24, 12);
  engine::GameObject* play = mainpage::BottomButton(engine, row, "ButtonPlay", 170, mainpage::kGreen, &page, "ButtonPlayClick",
                                         page.textPlay, AllLanguages::menuPlay[0], 32, 12);
  // The play button fits its word in every language (the row centres whatever width it takes).
  auto* fit = page.textPlay->Owner().AddComponent<AutoScaleUILabel>();
  // The widget sits on the label but fits the button around it, so it has to be told which rect to
  // resize.
  fit->background = play->GetComponent<engine::ui::RectTransform>();
  // Only the shop button's object is kept in the page; for home and play the page holds just the
  // labels.
  page.buttonShop = mainpage::BottomButton(engine, row, "ButtonShop", 130, mainpage::kOrange, &page, "ButtonShopClick",
                                 page.textShop, AllLanguages::menuShop[0], 24, 12);
}

}  // namespace

// The check comes before anything is created, so a failed build leaves the page root unchanged.
// Callers have to test for null. The returned page belongs to the "MainCamera" object.
PageAchievement* BuildResultsPage(engine::Engine& engine, engine::GameObject& pageRoot) {
  engine::GameObject* object = pageRoot.Find("MainCamera");
  if (!object) {
    engine::Log::Error("the results page root has no \"MainCamera\" child; the page is not built");
    return nullptr;
  }
  // The canvas and the camera share this object, so the whole page moves with it.
  object->GetTransform().SetPosition(kStagePosition);

  // The stage camera draws only the hero, over a plain backdrop that hides the track.
  auto* camera = object->AddComponent<engine::render::Camera>();
  camera->fieldOfView = 60;
  camera->nearClip = 0.3f;
  camera->farClip = 40;
  camera->depth = 5;
  camera->clearMode = engine::render::ClearMode::Color;
  camera->backgroundColor = kStageBackground;
  // The mask has one bit set, for instance 1 << 9 = 512 for a layer with index 9. A model on the
  // stage that is not on this layer stays invisible, whatever its position.
  camera->cullingMask = 1u << engine.LayerIndex(kLayerShowHero);

  // Has to exist before the builders run: they take colours from it, bind its methods and fill its
  // fields.
  auto* page = object->AddComponent<PageAchievement>();
  page->avatarDefault = MainPageSprite(MainPageIcon::Avatar);

  engine::GameObject* canvasObject = engine.CreateObject(kResultsCanvas, object);
  canvasObject->AddComponent<engine::ui::RectTransform>();
  canvasObject->AddComponent<engine::ui::Canvas>()->SetSortingOrder(0);

  BuildHeader(engine, canvasObject, *page);
  BuildResultCard(engine, canvasObject, *page);
  BuildBoards(engine, canvasObject, *page);
  BuildButtons(engine, canvasObject, *page);
  return page;
}

}  // namespace game
