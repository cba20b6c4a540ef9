// The bot and the adverts: it closes a full-screen advert as soon as its close button shows, sits
// a rewarded video out to the end, and on the results page after some runs asks for double coins.
#include <random>

#include "app/Autoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "ui/ads/HouseAdverts.h"
#include "ui/pages/PageAchievement.h"

namespace game::app {
namespace {

constexpr double kDoubleCoinsChance = 0.35;

bool WidgetCentre(engine::GameObject* widget, engine::Vector2& at) {
  auto* rect = widget ? widget->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect || !widget->ActiveInHierarchy()) return false;
  const engine::ui::Rect bounds = rect->PixelBounds();
  at = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  return true;
}

}  // namespace

bool Autoplay::WatchAdverts(engine::Engine& engine, engine::input::InputSystem& input) {
  engine::GameObject* root = engine.Find("Adverts");
  auto* adverts = root ? root->GetComponent<game::HouseAdverts>() : nullptr;
  if (!adverts || !adverts->Showing()) return false;
  engine::Vector2 at;
  if (adverts->pageFullScreen && adverts->pageFullScreen->ActiveSelf()) {
    if (WidgetCentre(adverts->buttonCloseFullScreen.Get(), at)) TapAt(input, at);
    return true;
  }
  // The video pays only when it has run to its end.
  if (adverts->VideoSecondsLeft() <= 0 && adverts->pageVideo &&
      WidgetCentre(adverts->pageVideo->Find("Card/ButtonClose"), at))
    TapAt(input, at);
  return true;
}

bool Autoplay::MaybeDoubleCoins(engine::GameObject& page, engine::input::InputSystem& input) {
  auto* results = page.GetComponentInChildren<game::PageAchievement>();
  if (!results || !results->doubleCoin || !results->doubleCoin->Interactable()) return false;
  // One decision per showing of the page.
  if (doubleCoinsAsked_ == results && game::Stats().runEnds == doubleCoinsRun_) return false;
  doubleCoinsAsked_ = results;
  doubleCoinsRun_ = game::Stats().runEnds;
  if (std::bernoulli_distribution(kDoubleCoinsChance)(advertRandom_) == false) return false;
  engine::Vector2 at;
  if (!WidgetCentre(&results->doubleCoin->Owner(), at)) return false;
  TapAt(input, at);
  return true;
}

}  // namespace game::app
