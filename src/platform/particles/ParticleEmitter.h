#pragma once
// A particle emitter on an object: emits for `duration` seconds (again and again when looping) at
// a rate and in bursts, into a pool of fixed capacity, and simulates its particles on the CPU in
// the frame's Animate phase, on scaled time (particles stand still while the time scale is 0).
//
// Play starts an emitter that is not playing (a playing one goes on unchanged). It is playing until
// Stop, or, when not looping, until its duration has passed and its last particle has died.
// Stop ends emission at once; the particles already out live on unless cleared. Deactivating the
// object stops and clears it, so pooled effects come back idle.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleEmitterSettings.h"

namespace engine {

class ParticleSystem;

// What the renderer reads of one emitter.
struct ParticleView {
  std::span<const Particle> particles;
  const Matrix4* localToWorld;  // the emitter's; applies only when !worldSpace
  bool worldSpace;
  const ParticleEmitterSettings* settings;
};

class ParticleEmitter final : public Component {
  ENGINE_COMPONENT(ParticleEmitter)

 public:
  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter& other);
  ~ParticleEmitter() override;

  // Change before playing; the pool is sized at the next Play.
  ParticleEmitterSettings settings;

  void Play();
  void Stop(bool clear = false);
  void Clear() { alive_ = 0; }
  // Puts `count` particles out now (while active, within the pool's capacity).
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  float Duration() const { return settings.duration; }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  size_t ParticleCount() const { return alive_; }
  std::span<const Particle> Particles() const { return {pool_.data(), alive_}; }
  ParticleView View() const;

  // Called by the ParticleSystem once per frame.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleSystem;
  void EmitOver(float from, float to);
  void Spawn();
  void Reserve();

  std::vector<Particle> pool_;  // sized once to maxParticles; the first alive_ are live
  size_t alive_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float rateCarry_ = 0;  // fractional particles owed by the rate
  Random random_;
  bool seeded_ = false;
  ParticleSystem* system_ = nullptr;
  int slot_ = -1;
};

}  // namespace engine
