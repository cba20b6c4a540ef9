// What every item flight shares: the faster track, the speed particles and a wider body that
// catches the coins in the air.
#include "platform/particles/ParticleEmitter.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/Modules.h"

namespace game {
namespace {

engine::ParticleEmitter* SpeedParticles() {
  return Modules::parSpeedFly ? Modules::parSpeedFly->GetComponentInChildren<engine::ParticleEmitter>(true) : nullptr;
}

void SetBodyWidth(HeroController& hero, float scaleX) {
  if (!hero.myCollider) return;
  engine::Transform& collider = hero.myCollider->GetTransform();
  engine::Vector3 scale = collider.LocalScale();
  scale.x = scaleX;
  collider.SetLocalScale(scale);
}

}  // namespace

void HeroPowerUps::CreateEffectItemFly(float factor) {
  Modules::speedAddMoreUse = Modules::speedAddUseRocket * factor;
  if (engine::ParticleEmitter* particles = SpeedParticles()) particles->Play();
  if (HeroController* hero = Hero()) SetBodyWidth(*hero, 2 * hero->originScaleX);
}

void HeroPowerUps::RemoveEffectItemFly() {
  Modules::speedAddMoreUse = 1;
  if (engine::ParticleEmitter* particles = SpeedParticles()) particles->Stop();
  if (HeroController* hero = Hero()) SetBodyWidth(*hero, hero->originScaleX);
}

}  // namespace game
