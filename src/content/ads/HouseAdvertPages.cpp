/*
 * Builds the advert layer: one canvas object carrying the two advert pages, the HouseAdverts
 * component that presents them and the ADSController that requests them. The page builders create
 * the widgets and store the ones that change in HouseAdverts. BuildAdverts then gives a
 * HouseAdNetwork that component as its presenter and passes the network to the controller. Reward
 * buttons enter through RequestRewardedVideo, which finds the controller by its static Instance.
 */
#include "content/ads/HouseAdvertPages.h"

#include <memory>

#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ADSController.h"
#include "state/AllLanguages.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

// The adverts' own draw, apart from the run's random numbers, so a seeded run stays the same.
constexpr uint32_t kAdvertSeed = 20261225;
// The backdrop is almost opaque at 0.96 alpha, so the page beneath barely shows through.
constexpr engine::Color kBackdrop{0.02f, 0.05f, 0.12f, 0.96f};
constexpr engine::Color kCard{0.1f, 0.19f, 0.35f, 1};
constexpr engine::Color kCardFrame{1, 0.84f, 0.25f, 1};
constexpr engine::Color kTrack{0.05f, 0.1f, 0.22f, 1};
constexpr engine::Color kNote{0.9f, 0.93f, 1, 1};

// Starts the page inactive, so building the adverts at scene start puts nothing on screen.
engine::GameObject* Page(engine::Engine& engine, const char* name, engine::GameObject* canvas) {
  // The backdrop takes every press, so nothing under an advert reacts while it shows.
  engine::GameObject* page = mainpage::Plain(engine, name, canvas, Fill(), kBackdrop, true);
  page->SetActive(false);
  return page;
}

// The frame is created first so that the card draws over it. Both share one centre, and 426x486
// behind 420x480 leaves a 3-unit border on every side.
engine::GameObject* Card(engine::Engine& engine, engine::GameObject* page) {
  mainpage::Plain(engine, "Frame", page, At({0.5f, 0.5f}, {0, 20}, {426, 486}), kCardFrame);
  return mainpage::Plain(engine, "Card", page, At({0.5f, 0.5f}, {0, 20}, {420, 480}), kCard, true);
}

// Returns the text so that the caller can store it in HouseAdverts. The English string is only the
// starting caption, and best fit shrinks a longer one from 36 down to 16 to stay inside the
// 250-unit width.
engine::ui::Text* Title(engine::Engine& engine, engine::GameObject* card, float y) {
  engine::ui::Text* title = mainpage::Caption(engine, "TextTitle", card, At({0.5f, 1}, {0, y}, {250, 64}), 36,
                                              TextAnchor::MiddleCenter, mainpage::kGold,
                                              AllLanguages::heroCharacters[kLangEnglish]);
  title->SetBestFit(true, 16, 36);
  return title;
}

// A row of the cast and their boards, as pictures, that the showcase runs across its window.
engine::GameObject* CastStrip(engine::Engine& engine, engine::GameObject* parent) {
  // At 720 units the strip is twice as wide as the 360-unit window it runs through, so only part
  // of the cast is in sight at a time.
  engine::GameObject* strip = mainpage::Rect(engine, "Showcase", parent, At({0.5f, 0.5f}, {0, 0}, {720, 120}));
  const MainPageIcon icons[] = {MainPageIcon::Avatar, MainPageIcon::Board, MainPageIcon::Coin, MainPageIcon::Avatar,
                                MainPageIcon::Key,    MainPageIcon::Board, MainPageIcon::Star, MainPageIcon::Avatar};
  // Centres the eight pictures on the strip at a 90-unit pitch: the first sits at -315 and the
  // last at -315 + 90 * 7 = 315. Each is 76 wide, which leaves gaps of 14. Adding or removing an
  // icon means changing the start offset and the strip width too.
  for (size_t i = 0; i < std::size(icons); ++i)
    mainpage::Picture(engine, "Member", strip, At({0.5f, 0.5f}, {-315.0f + 90.0f * static_cast<float>(i), 0}, {76, 76}),
                      icons[i], icons[i] == MainPageIcon::Board ? mainpage::kGold : mainpage::kWhite);
  return strip;
}

// Fills the full-screen half of HouseAdverts: page, title, picture, note and close button. The
// texts and the picture set here are starting values on widgets whose pointers the component
// keeps.
void BuildFullScreen(engine::Engine& engine, engine::GameObject* canvas, HouseAdverts& adverts) {
  engine::GameObject* page = Page(engine, "HouseAdvert", canvas);
  adverts.pageFullScreen = page;
  engine::GameObject* card = Card(engine, page);
  adverts.textTitle = Title(engine, card, -50);
  engine::GameObject* picture = mainpage::Picture(engine, "Picture", card, At({0.5f, 0.5f}, {0, 30}, {170, 170}),
                                                  MainPageIcon::Avatar, mainpage::kWhite);
  adverts.picture = picture->GetComponent<engine::ui::Image>();
  // Pairs each picture key with its sprite. The keys are plain strings, so an advert has to name
  // its picture with exactly one of these four to match an entry.
  adverts.advertPictures = {{"hero", MainPageSprite(MainPageIcon::Avatar)},
                            {"board", MainPageSprite(MainPageIcon::Board)},
                            {"race", MainPageSprite(MainPageIcon::Arrow)},
                            {"goals", MainPageSprite(MainPageIcon::Star)}};
  engine::GameObject* note = mainpage::Rect(engine, "TextNote", card, At({0.5f, 0}, {0, 40}, {370, 110}));
  engine::ui::Text* noteText = Label(*note, kLangEnglish, 24, TextAnchor::MiddleCenter, kNote);
  noteText->SetFont(LanguageAssets::FontB(kLangEnglish));
  // Wrapping works together with best fit: the note breaks over several lines within 370x110, and
  // its size drops from 24 towards 12 when the lines need more room.
  noteText->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  noteText->SetBestFit(true, 12, 24);
  noteText->SetText(AllLanguages::menuHero[kLangEnglish]);
  adverts.textNote = noteText;
  // The press is bound to the adverts object by a string name, so that name must stay in step with
  // what HouseAdverts answers to.
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", card, At({1, 1}, {-30, -30}, {50, 50}),
                                                   mainpage::kRed, &adverts, "ButtonCloseFullScreen");
  mainpage::Caption(engine, "Cross", close, Fill(), 28, TextAnchor::MiddleCenter, mainpage::kWhite, "X");
  // The button starts hidden and is handed to HouseAdverts, which needs the reference to bring it
  // into view.
  close->SetActive(false);
  adverts.buttonCloseFullScreen = close;
}

// Fills the video half of HouseAdverts: page, title, moving strip, count and progress bar. Unlike
// the full-screen page, its close button starts active and is not stored in the component.
void BuildVideo(engine::Engine& engine, engine::GameObject* canvas, HouseAdverts& adverts) {
  engine::GameObject* page = Page(engine, "HouseVideo", canvas);
  adverts.pageVideo = page;
  engine::GameObject* card = Card(engine, page);
  adverts.textVideoTitle = Title(engine, card, -50);
  // The window the cast runs through.
  engine::GameObject* window = mainpage::Plain(engine, "Window", card, At({0.5f, 0.5f}, {0, 50}, {360, 150}), kTrack);
  window->AddComponent<engine::ui::RectMask>();  // the cast runs in and out of sight
  adverts.showcase = CastStrip(engine, window);
  // The count-down: a big number and a bar filling up to the reward.
  adverts.textCount = mainpage::Caption(engine, "TextCount", card, At({0.5f, 0}, {0, 110}, {160, 80}), 60,
                                        TextAnchor::MiddleCenter, mainpage::kWhite, "15");
  mainpage::Plain(engine, "Bar", card, At({0.5f, 0}, {0, 50}, {340, 22}), kTrack);
  // The fill is 4 units smaller than the bar each way and sits 2 higher, so a 2-unit rim of the
  // bar stays visible around it.
  engine::GameObject* fill = mainpage::Plain(engine, "Fill", card, At({0.5f, 0}, {0, 52}, {336, 18}), mainpage::kGold);
  auto* fillImage = fill->GetComponent<engine::ui::Image>();
  // The fill amount acts only on an image of the Filled type; horizontal filling from 0 makes the
  // bar start empty and grow sideways.
  fillImage->SetType(engine::ui::ImageType::Filled);
  fillImage->SetFillMethod(engine::ui::FillMethod::Horizontal);
  fillImage->SetFillAmount(0);
  adverts.progressFill = fillImage;
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", card, At({1, 1}, {-30, -30}, {50, 50}),
                                                   mainpage::kRed, &adverts, "ButtonCloseVideo");
  mainpage::Caption(engine, "Cross", close, Fill(), 28, TextAnchor::MiddleCenter, mainpage::kWhite, "X");
}

}  // namespace

// Hands both arguments on to the controller, moving done into the call. With no controller the
// request is dropped and done is never run, so a caller must not count on an answer.
void RequestRewardedVideo(bool autoShow, std::function<void(bool)> done) {
  if (ADSController* ads = ADSController::Instance) ads->RequestRewardBasedVideo(autoShow, std::move(done));
}

ADSController* BuildAdverts(engine::Engine& engine) {
  engine::GameObject* root = engine.CreateObject(kAdvertsName);
  root->AddComponent<engine::ui::RectTransform>();
  root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(90);  // over the pages and their boxes
  // The pages and the controller share the object, so the network never outlives the pages it draws on.
  auto* adverts = root->AddComponent<HouseAdverts>();
  // Both pages are built before the network gets its presenter, so the widget pointers in
  // HouseAdverts are already set when the network first draws on them.
  BuildFullScreen(engine, root, *adverts);
  BuildVideo(engine, root, *adverts);

  auto* controller = root->AddComponent<ADSController>();
  controller->ReadUnitIds();
  // The settings come from the engine, while the seed is fixed, so the network's draw starts from
  // the same state in every session.
  auto network = std::make_shared<engine::sdk::HouseAdNetwork>(
      engine::sdk::HouseAdSettings::Read(engine.GetSettings()), kAdvertSeed);
  // The presenter is set while this function still holds the network; the next line moves the
  // pointer away and leaves the local one empty.
  network->SetPresenter(adverts);
  controller->SetNetwork(std::move(network));
  return controller;
}

}  // namespace game
