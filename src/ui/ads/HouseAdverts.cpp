/*
 * Runs two advert pages, a full-screen one and a timed rewarded one, and reports back through the
 * callbacks given when each is shown. Showing a page stores its callbacks and restarts the clock
 * shownFor_, which both pages share. Update advances that clock, reveals the full-screen close
 * button, refreshes the count-down and sends the reward once the time is up. The button methods
 * hide their page and then call its closed callback.
 */
#include "ui/ads/HouseAdverts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {
namespace {

struct AdvertTexts {
  const char* name;
  const LangText* title;
  const LangText* note;
};

// What each house advert is about, by its name in the settings' list.
constexpr AdvertTexts kAdvertTexts[] = {
    {"hero", &AllLanguages::heroCharacters, &AllLanguages::menuHero},
    {"board", &AllLanguages::heroHoverboard, &AllLanguages::shopDetailHoverboard},
    {"race", &AllLanguages::menuOnline, &AllLanguages::menuFindOpponents},
    {"goals", &AllLanguages::menuTitleMissions, &AllLanguages::menuNoteMissions},
};

const AdvertTexts& TextsOf(const std::string& advert) {
  for (const AdvertTexts& texts : kAdvertTexts)
    if (advert == texts.name) return texts;
  return kAdvertTexts[0];  // a name the pages do not know shows the cast
}

// Skips the call when the object is already in the wanted state, so Update may ask on every frame.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

// A copy shows nothing yet and is not the scene's until it wakes.
HouseAdverts::HouseAdverts(const HouseAdverts& other)
    : engine::Component(other),
      engine::sdk::HouseAdPresenter(),
      secondsBeforeClose(other.secondsBeforeClose),
      secondsVideo(other.secondsVideo),
      advertPictures(other.advertPictures) {}

HouseAdverts::~HouseAdverts() {
  // Another instance may have woken since, and its registration must survive this one's end.
  if (live_ == this) live_ = nullptr;
}

void HouseAdverts::Label(const std::string& advert, const engine::Ref<engine::ui::Text>& title,
                         const engine::Ref<engine::ui::Text>& note) {
  const AdvertTexts& texts = TextsOf(advert);
  SetLangText(title, *texts.title);
  if (note) SetLangText(note, *texts.note, FontFace::B);
}

void HouseAdverts::ShowFullScreen(const std::string& advert, std::function<void()> closed) {
  Label(advert, textTitle, textNote);
  // A name with no entry in advertPictures leaves the previous sprite in place.
  if (picture)
    for (const auto& [name, sprite] : advertPictures)
      if (name == advert) picture->SetSprite(sprite);
  fullScreenClosed_ = std::move(closed);
  fullScreenShown_ = true;
  shownFor_ = 0;
  Show(buttonCloseFullScreen, false);
  Show(pageFullScreen, true);
}

void HouseAdverts::ShowRewarded(const std::string& advert, std::function<void()> completed,
                                std::function<void()> closed) {
  // The video page has no note; Label skips the empty reference.
  Label(advert, textVideoTitle, {});
  videoCompleted_ = std::move(completed);
  videoClosed_ = std::move(closed);
  videoShown_ = true;
  completedSent_ = false;
  shownFor_ = 0;
  // The seconds left are never negative, so -1 forces the first count to be written.
  countShown_ = -1;
  ShowCount();
  Show(pageVideo, true);
}

void HouseAdverts::ButtonCloseFullScreen() {
  // Checks the time itself, so a call made before the button appears does nothing.
  if (!fullScreenShown_ || shownFor_ < secondsBeforeClose) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  fullScreenShown_ = false;
  Show(pageFullScreen, false);
  // The member is emptied before the call, so the callback runs once and may open another advert
  // without its new callback being wiped.
  if (auto closed = std::exchange(fullScreenClosed_, nullptr)) closed();
}

void HouseAdverts::ButtonCloseVideo() {
  if (!videoShown_) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  videoShown_ = false;
  Show(pageVideo, false);
  // After a full showing this is already empty, so closing then takes nothing back.
  videoCompleted_ = nullptr;  // closed early: no reward
  if (auto closed = std::exchange(videoClosed_, nullptr)) closed();
}

float HouseAdverts::VideoSecondsLeft() const { return videoShown_ ? std::max(0.0f, secondsVideo - shownFor_) : 0; }

void HouseAdverts::ShowCount() {
  // Rounded up, so 14.7 seconds left reads 15, and 0 appears only when the time has run out.
  const int left = static_cast<int>(std::ceil(VideoSecondsLeft()));
  if (left != countShown_ && textCount) textCount->SetText(std::to_string(left));
  countShown_ = left;
  // A length of zero or less shows a full bar instead of dividing by it.
  if (progressFill) progressFill->SetFillAmount(secondsVideo > 0 ? std::min(1.0f, shownFor_ / secondsVideo) : 1);
}

void HouseAdverts::Update() {
  if (!Showing()) return;
  // Unscaled time keeps running while the game's time scale is zero.
  shownFor_ += engine::Engine::Get().Time().unscaledDeltaTime;
  if (fullScreenShown_ && shownFor_ >= secondsBeforeClose) Show(buttonCloseFullScreen, true);
  if (!videoShown_) return;
  ShowCount();
  // The cast runs across the strip, round and round, while the showcase plays.
  if (auto* strip = showcase ? showcase->GetComponent<engine::ui::RectTransform>() : nullptr)
    strip->SetAnchoredPosition({std::fmod(shownFor_ * 90.0f, 360.0f) - 180.0f, 0});
  // The reward goes out while the page is still open; the page stays until ButtonCloseVideo. The
  // flag is set before the callback so that later frames cannot send it again.
  if (!completedSent_ && shownFor_ >= secondsVideo) {
    completedSent_ = true;
    if (auto completed = std::exchange(videoCompleted_, nullptr)) completed();
  }
}

}  // namespace game
