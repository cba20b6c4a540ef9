#include "platform/particles/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"

namespace engine {

ParticleSystem::ParticleSystem() { emitters_.reserve(256); }

ParticleSystem::~ParticleSystem() {
  for (ParticleEmitter* emitter : emitters_) {
    emitter->system_ = nullptr;
    emitter->slot_ = -1;
  }
}

ParticleSystem* ParticleSystem::Find() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->GetSystem<ParticleSystem>() : nullptr;
}

void ParticleSystem::Add(ParticleEmitter& emitter) {
  if (emitter.system_) return;
  emitter.system_ = this;
  emitter.slot_ = static_cast<int>(emitters_.size());
  emitters_.push_back(&emitter);
}

// Order does not matter, so the last takes the slot (simulation runs no game code, so this never
// happens in the middle of a pass).
void ParticleSystem::Remove(ParticleEmitter& emitter) {
  if (emitter.system_ != this) return;
  ParticleEmitter* last = emitters_.back();
  emitters_[emitter.slot_] = last;
  last->slot_ = emitter.slot_;
  emitters_.pop_back();
  emitter.system_ = nullptr;
  emitter.slot_ = -1;
}

void ParticleSystem::Animate(Engine&, float dt) { Advance(dt); }

void ParticleSystem::Advance(float dt) {
  for (ParticleEmitter* emitter : emitters_) emitter->Simulate(dt);
}

}  // namespace engine
