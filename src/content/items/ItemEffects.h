#pragma once
// The particle effects of pick-ups and power-ups: the sparkle of coins appearing, the bursts of
// coins and items taken, the sparks of a board's wall ride, and the hero's own effects (the speed
// lines of a flight, the board absorbing a crash, a continue).
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleEmitterSettings.h"

namespace engine {
class Engine;
class ParticleEmitter;
}  // namespace engine

namespace game::items {

// A one-shot burst of count particles that fly out and fade: what every burst effect starts from.
engine::ParticleEmitterSettings Burst(int count, float lifetime, engine::FloatRange speed, engine::FloatRange size,
                                      const engine::Color& color);
// A gold sparkle: an emitter on the returned object, idle until played.
engine::GameObject* MakeCoinSparkle(engine::Engine& engine, engine::GameObject* parent);
// An effect object with PlayParticle: a burst for a coin (with the coin sound) or for an item.
engine::GameObject* MakeEatEffect(engine::Engine& engine, engine::GameObject* parent, bool coins);
// The sparks along one side of a board.
engine::ParticleEmitter* MakeBoardSparks(engine::Engine& engine, engine::GameObject& board, bool leftSide);

inline constexpr const char* kParSpeedFlyName = "ParSpeedFly";
inline constexpr const char* kParSkisColliderName = "ParSkisCollider";
inline constexpr const char* kParRebornName = "ParReborn";
// The hero's effects as children of the hero object (each made once).
void MakeHeroEffects(engine::Engine& engine, engine::GameObject& hero);

}  // namespace game::items
