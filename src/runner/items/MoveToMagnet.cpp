/*
 * Flies a coin from its segment to a target and then puts it back for reuse. StartPull fills the
 * fields and calls Begin, which stores the coin's place and lifts it to the root; FixedUpdate
 * steps it until it is close enough for Catch. A catch, a lost target, game over and EndAllPulls
 * all finish in DestroyMe, which undoes what Begin did.
 */
#include "runner/items/MoveToMagnet.h"

#include <cstdio>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "runner/items/HighItemsController.h"
#include "runner/items/ItemInformation.h"
#include "runner/items/PickupCount.h"

namespace game {

bool IsPulledByMagnet(const engine::GameObject& coin) {
  const auto* pull = coin.GetComponent<MoveToMagnet>();
  return pull && pull->Enabled();
}

void MoveToMagnet::StartPull(engine::GameObject& coin, engine::GameObject& target, float speedMove,
                             float radiusEnd) {
  auto* pull = coin.GetComponent<MoveToMagnet>();
  if (pull && pull->Enabled()) return;
  if (!pull) {
    // Added disabled, so that it starts only once its fields are set.
    pull = coin.AddComponent<MoveToMagnet>();
  }
  pull->myMagnet = &target;
  pull->speedMove = speedMove;
  pull->radiusEnd = radiusEnd;
  pull->Begin();
}

void MoveToMagnet::Begin() {
  engine::GameObject& coin = Owner();
  engine::Transform& transform = coin.GetTransform();
  oldParent = coin.Parent();
  // Read before the coin leaves its parent, since local values are measured against the parent it
  // has now.
  originLocalPosition_ = transform.LocalPosition();
  originLocalRotation_ = transform.LocalRotation();
  coin.SetParentObject(nullptr, true);
  collider_ = coin.GetComponent<engine::Collider>();
  if (collider_) collider_->SetEnabled(false);
  begunFrame_ = engine::Engine::Get().Time().frameCount;
  SetEnabled(true);
}

void MoveToMagnet::FixedUpdate() {
  if (engine::Engine::Get().Time().frameCount == begunFrame_) return;
  engine::GameObject* magnet = myMagnet.Get();
  // Ends the pull without counting the coin.
  if (!magnet || Modules::statusGame == StatusGame::over) {
    DestroyMe();
    return;
  }
  engine::Transform& transform = GetTransform();
  const engine::Vector3 target = magnet->GetTransform().Position();
  // With both defaults at 0.1 and a target standing still, a coin 0.25 away moves to 0.15, then to
  // 0.05, and the third step catches it.
  if (glm::distance(transform.Position(), target) > radiusEnd) {
    transform.LookAt(target);
    transform.SetPosition(transform.Position() + transform.Forward() * speedMove);
    return;
  }
  Catch();
}

void MoveToMagnet::Catch() {
  // The pick-up statistic is taken where the effect plays, so it is counted directly only when
  // there is no pool; coinPlayer goes up either way.
  if (HighItemsController* pool = HighItemsController::Find())
    pool->PlayEffectEatCoins(GetTransform().Position());
  else
    CountPickup(TypeItems::coin);
  Modules::coinPlayer += 1;
  if (engine::GameObject* label = Modules::textCoinPlay.Get())
    if (auto* text = label->GetComponent<engine::ui::Text>()) {
      char digits[16];
      int length = std::snprintf(digits, sizeof digits, "%d", Modules::coinPlayer);
      // A failed snprintf returns a negative length, which would turn into a huge size without
      // this check.
      text->SetText(std::string_view(digits, static_cast<size_t>(length > 0 ? length : 0)));
    }
  DestroyMe();
}

void MoveToMagnet::EndAllPulls() {
  // Pulled coins sit at the root; ending a pull moves its coin back, so walk from the end.
  const auto& roots = engine::Engine::Get().Roots();
  // For three roots i runs 2, 1, 0. The bound is tested again inside because DestroyMe can shorten
  // the list during the walk.
  for (size_t i = roots.size(); i-- > 0;)
    if (i < roots.size())
      if (auto* pull = roots[i]->GetComponent<MoveToMagnet>(); pull && pull->Enabled()) pull->DestroyMe();
}

void MoveToMagnet::DestroyMe() {
  engine::GameObject& coin = Owner();
  // If the old parent is gone, the coin stays at the root but is still reset and hidden.
  if (engine::GameObject* parent = oldParent.Get()) {
    coin.SetParentObject(parent, true);
    // Set after the re-parenting, because the stored pose only has meaning under the old parent.
    coin.GetTransform().SetLocalPosition(originLocalPosition_);
    coin.GetTransform().SetLocalRotation(originLocalRotation_);
  }
  oldParent = nullptr;
  myMagnet = nullptr;
  SetEnabled(false);
  if (collider_) collider_->SetEnabled(true);
  if (auto* item = coin.GetComponent<ItemInformation>()) item->ResetItem();
  coin.SetActive(false);
}

}  // namespace game
