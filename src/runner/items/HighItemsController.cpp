/*
 * Hands out pooled effects and clears the air objects. Each request takes an effect that is not
 * playing, and one that finds none shows nothing, so no objects are created here. Pick-up effects
 * are moved to a world point, while coin sparkles hang under the pick-up and travel with it.
 */
#include "runner/items/HighItemsController.h"

#include <cmath>

#include "misc/PlayParticle.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "runner/items/PickupCount.h"

namespace game {

HighItemsController* HighItemsController::Find() {
  engine::GameObject* pool = Modules::poolOthers.Get();
  return pool ? pool->GetComponent<HighItemsController>() : nullptr;
}

void HighItemsController::Awake() { candidates_.reserve(listItems.size() + 8); }

void HighItemsController::Start() { MakeRoomOnSegments(); }

void HighItemsController::ResetAllItems() {
  for (const ObjectRef& coin : listCoins)
    if (coin) coin->SetActive(false);
  for (const ObjectRef& item : listItems)
    if (item) item->SetActive(false);
}

// Rewinds the counters only. With lockAllItem set, the next step outside a flight clears nothing,
// so coins still out need ResetAllItems.
void HighItemsController::RestartStream() {
  oldIndexCoins = 0;
  runCoinLane = 0;
  totalCoinLane = kFirstRowLength;
  indexLane = 0;
  oldLane = 0;
  lockAllItem = true;
}

void HighItemsController::PlayEffectCoin(engine::GameObject* parent) {
  if (!parent) return;
  // An idle sparkle already on this pick-up plays again where it is, else the first idle one moves
  // there: the pick-up's child list then never outgrows the room it was built with.
  engine::GameObject* chosen = nullptr;
  engine::ParticleEmitter* chosenEmitter = nullptr;
  for (const ObjectRef& sparkle : listParCoins) {
    auto* emitter = sparkle ? sparkle->GetComponent<engine::ParticleEmitter>() : nullptr;
    if (!emitter || emitter->IsPlaying()) continue;
    // Once a fallback is held, only an idle sparkle already under this parent may replace it.
    if (chosen && sparkle->Parent() != parent) continue;
    chosen = sparkle.Get();
    chosenEmitter = emitter;
    if (chosen->Parent() == parent) break;
  }
  if (!chosen) return;
  if (chosen->Parent() != parent) chosen->GetTransform().SetParent(&parent->GetTransform(), false);
  chosen->GetTransform().SetLocalPosition(engine::Vector3(0));
  chosen->SetActive(true);
  chosenEmitter->Play();
}

void HighItemsController::PlayFirstIdle(const ObjectRefList& effects, const engine::Vector3& point, bool coins) {
  for (const ObjectRef& effect : effects) {
    auto* player = effect ? effect->GetComponent<PlayParticle>() : nullptr;
    // A busy effect is passed over, so pick-ups in quick succession each get their own until the
    // list runs out.
    if (!player || player->IsPlay()) continue;
    effect->SetActive(true);
    effect->GetTransform().SetPosition(point);
    player->Play(coins);
    return;
  }
}

void HighItemsController::PlayEffectEatCoins(const engine::Vector3& pointShow) {
  // Counted first, so this call is made even when every effect is busy.
  CountPickup(TypeItems::coin);
  PlayFirstIdle(listParEatCoins, pointShow, true);
}

void HighItemsController::PlayEffectEatItems(const engine::Vector3& pointShow) {
  CountItemPickupAt(pointShow);
  PlayFirstIdle(listParEatItems, pointShow, false);
}

}  // namespace game
