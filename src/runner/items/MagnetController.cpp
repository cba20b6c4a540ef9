/*
 * Sweeps a sphere around its object for coins, at most once per kSearchPeriod, and hands each
 * match to MoveToMagnet, which flies the coin and counts it. Searches holds the weaker kinds back
 * while a stronger one runs. This class only begins pulls: a coin in flight no longer depends on
 * the search that found it.
 */
#include "runner/items/MagnetController.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "runner/items/ItemInformation.h"
#include "runner/items/MoveToMagnet.h"

namespace game {
namespace {
constexpr double kSearchPeriod = 0.1;
constexpr float kLaneTolerance = 0.5f;
}  // namespace

MagnetController::MagnetController(const MagnetController& other)
    : engine::Component(other),
      radiusMagnet(other.radiusMagnet),
      speedMove(other.speedMove),
      radiusEnd(other.radiusEnd),
      typeMagnet(other.typeMagnet),
      oldTime(other.oldTime) {
  // The results of the other's last search are not copied; the copy reserves its own room.
  found_.reserve(64);
}

bool MagnetController::Searches() const {
  switch (typeMagnet) {
    case TypeMagnet::magnet: return true;
    case TypeMagnet::sneaker: return !Modules::useMagnet;
    case TypeMagnet::hoverboard: return !Modules::useMagnet && !Modules::usePower;
  }
  return false;
}

void MagnetController::OnEnable() { oldTime = engine::Engine::Get().Time().time - kSearchPeriod; }

void MagnetController::FixedUpdate() {
  engine::Engine& engine = engine::Engine::Get();
  const double now = engine.Time().time;
  if (now - oldTime < kSearchPeriod) return;
  // Stamped before the Searches test, so a kind that is held back asks again only after another
  // period.
  oldTime = now;
  if (!Searches()) return;
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  if (!physics) return;

  const engine::Vector3 center = GetTransform().Position();
  physics->OverlapSphere(center, radiusMagnet, found_);
  engine::GameObject* hero = Modules::mainCharacter.Get();
  const engine::Vector3 heroPoint = hero ? hero->GetTransform().Position() : engine::Vector3(0);
  for (engine::Collider* collider : found_) {
    engine::GameObject& coin = collider->Owner();
    const auto* item = coin.GetComponent<ItemInformation>();
    // The pull test also covers a coin that found_ lists twice through two colliders: the first
    // entry starts the pull and the second is skipped.
    if (!item || item->typeItem != TypeItems::coin || IsPulledByMagnet(coin) || !item->IsShown()) continue;
    if (typeMagnet == TypeMagnet::magnet) {
      SetupCoins(coin, Owner());
      continue;
    }
    if (!hero) continue;
    const engine::Vector3 coinPoint = coin.GetTransform().Position();
    // With the hero at x 2, y 3, z 0, a coin at x 2.4, y 1, z -1 is pulled; one at x 2.6 or at z 1
    // is left.
    if (std::fabs(heroPoint.x - coinPoint.x) <= kLaneTolerance && heroPoint.y > coinPoint.y &&
        heroPoint.z > coinPoint.z)
      SetupCoins(coin, *hero);
  }
}

void MagnetController::SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) {
  MoveToMagnet::StartPull(coinSet, objectFollow, speedMove, radiusEnd);
}

}  // namespace game
