#pragma once
// Simulates every active emitter once per frame in the Animate phase (scaled time), the same with
// or without a window, and lists them for the renderer.
#include <span>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class ParticleEmitter;

class ParticleSystem final : public EngineSystem {
 public:
  ParticleSystem();
  ~ParticleSystem() override;
  const char* Name() const override { return "Particles"; }
  void Animate(Engine& engine, float dt) override;
  void Advance(float dt);

  static ParticleSystem* Find();

  // The emitters on active objects, in no particular order; read with ParticleEmitter::View().
  std::span<ParticleEmitter* const> Emitters() const { return emitters_; }

  void Add(ParticleEmitter& emitter);
  void Remove(ParticleEmitter& emitter);

 private:
  std::vector<ParticleEmitter*> emitters_;
};

}  // namespace engine
