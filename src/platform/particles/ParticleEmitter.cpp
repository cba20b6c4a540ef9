/*
 * Runs particles from birth to death. Play sets up the pool, the random source and the cycle
 * clock; after that each Simulate call first ages and moves what is live, then has EmitOver turn
 * the elapsed time into Spawn calls. The live particles always fill the front of pool_, up to
 * alive_, so a birth appends and a death moves the last one into the gap. OnEnable and OnDisable
 * join and leave the ParticleSystem, whose pass calls Simulate.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"

namespace engine {

namespace {
constexpr int kMaxPool = 4096;
// A stall of many cycles emits only the last few.
constexpr int kMaxCyclesPerFrame = 4;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

// Copies only the base and the settings. The pool, clock, seed state and system slot start fresh,
// so two emitters never claim one slot.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other) : Component(other), settings(other.settings) {}

ParticleEmitter::~ParticleEmitter() {
  // The system lists raw pointers, so a registered emitter must leave the list before it goes.
  if (system_) system_->Remove(*this);
}

ParticleView ParticleEmitter::View() const {
  return ParticleView{Particles(), &GetTransform().LocalToWorld(), settings.worldSpace, &settings};
}

void ParticleEmitter::Reserve() {
  int capacity = settings.maxParticles;
  if (capacity < 0 || capacity > kMaxPool) {
    capacity = std::clamp(capacity, 0, kMaxPool);
    Log::Warningf("ParticleEmitter on %s: %d particles is out of range; using %d", Owner().Path().c_str(),
                  settings.maxParticles, capacity);
    // Writing the clamped value back keeps the settings in step with the pool and stops the
    // warning from repeating at each Play.
    settings.maxParticles = capacity;
  }
  if (pool_.size() != static_cast<size_t>(capacity)) {
    pool_.resize(static_cast<size_t>(capacity));
    // A smaller pool cuts off the particles beyond its new end.
    alive_ = std::min(alive_, pool_.size());
  }
}

void ParticleEmitter::Play() {
  if (playing_) return;
  if (!IsActiveAndEnabled()) {
    Log::Warningf("ParticleEmitter on %s cannot play while inactive", Owner().Path().c_str());
    return;
  }
  // Written as a negation so that NaN is caught too. Simulate divides by the duration and needs it
  // positive to get through a cycle.
  if (!(settings.duration > 0)) {
    Log::Warningf("ParticleEmitter on %s: duration %g is not positive; using 1 s", Owner().Path().c_str(),
                  settings.duration);
    settings.duration = 1;
  }
  // Seeded once per emitter, so a replay goes on through the random sequence instead of repeating
  // it.
  if (!seeded_) {
    random_.Seed(InstanceId() * 0x9E3779B97F4A7C15ull);
    seeded_ = true;
  }
  Reserve();
  playing_ = true;
  emitting_ = true;
  // Particles left over from an earlier Stop stay alive; only the clock and the owed fraction
  // restart.
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) alive_ = 0;
}

void ParticleEmitter::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  if (!seeded_) {
    random_.Seed(InstanceId() * 0x9E3779B97F4A7C15ull);
    seeded_ = true;
  }
  // Emit works without Play, so the pool may not exist yet. An existing pool keeps its size until
  // the next Play.
  if (pool_.empty()) Reserve();
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  // A full pool drops the new particle. Slots are reused, so every field has to be written below.
  if (alive_ >= pool_.size()) return;
  Particle& p = pool_[alive_++];
  Vector3 direction;
  Vector3 position(0);
  if (settings.shape == EmitterShape::Sphere) {
    // A uniform direction, then a point along it inside the ball.
    float z = random_.Range(-1.0f, 1.0f);
    float a = random_.Range(0.0f, 6.2831853f);
    // Equal slices of height cover equal areas of a sphere, so a uniform z gives uniform
    // directions. The max keeps rounding from passing a negative to the root.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    direction = Vector3(r * std::cos(a), z, r * std::sin(a));
    // The cube root evens out the volume: a pick of 0.125 lands at half the radius, which encloses
    // an eighth of the ball.
    position = direction * (settings.radius * std::cbrt(random_.Value()));
  } else {
    float spread = random_.Range(0.0f, settings.angle) * kDegreesToRadians;
    float around = random_.Range(0.0f, 6.2831853f);
    direction = Vector3(std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around));
    // The square root evens out the disc: a pick of 0.25 lands at half the radius. Sharing the
    // angle makes each particle lean away from the centre.
    float at = settings.radius * std::sqrt(random_.Value());
    position = Vector3(at * std::cos(around), 0, at * std::sin(around));
  }
  Vector3 velocity = direction * random_.Range(settings.startSpeed.min, settings.startSpeed.max);
  if (settings.worldSpace) {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    position = Vector3(toWorld * Vector4(position, 1));
    // Only the rotation applies to velocity, so the object's scale does not change the launch
    // speed.
    velocity = GetTransform().Rotation() * velocity;
  }
  p.position = position;
  p.velocity = velocity;
  p.startSize = random_.Range(settings.startSize.min, settings.startSize.max);
  p.size = p.startSize;
  // The floor keeps age / lifetime in Simulate from dividing by zero.
  p.lifetime = std::max(0.001f, random_.Range(settings.startLifetime.min, settings.startLifetime.max));
  p.age = 0;
  p.color = settings.startColor;
  if (!settings.colorOverLife.Empty()) {
    Color over = settings.colorOverLife.Evaluate(0);
    p.color = Color{p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a};
  }
}

// Emission for the part [from, to) of one cycle.
void ParticleEmitter::EmitOver(float from, float to) {
  // The range is half open, so a burst on the border of two slices goes off once.
  for (const ParticleBurst& burst : settings.bursts)
    if (burst.time >= from && burst.time < to)
      for (int i = 0; i < burst.count; ++i) Spawn();
  // Fractions carry over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and keeps 0.5, so
  // the next step emits 3.
  rateCarry_ += std::max(0.0f, settings.emissionRate) * (to - from);
  int owed = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(owed);
  for (int i = 0; i < owed; ++i) Spawn();
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  // Age, move and fade the live particles; the dead swap with the last.
  const Vector3 fall = settings.worldSpace ? Vector3(0, -settings.gravity * dt, 0)
                                           : glm::inverse(GetTransform().Rotation()) * Vector3(0, -settings.gravity * dt, 0);
  const bool fades = !settings.colorOverLife.Empty();
  for (size_t i = 0; i < alive_;) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put, because the particle moved in here has not been aged yet.
      p = pool_[--alive_];
      continue;
    }
    p.velocity += fall;
    p.position += p.velocity * dt;
    float life = p.age / p.lifetime;
    p.size = p.startSize * (1 + (settings.endSizeFactor - 1) * life);
    if (fades) {
      Color over = settings.colorOverLife.Evaluate(life);
      const Color& c = settings.startColor;
      // Starts from startColor, not the current colour, which would compound the fade on each
      // frame.
      p.color = Color{c.r * over.r, c.g * over.g, c.b * over.b, c.a * over.a};
    }
    ++i;
  }

  if (emitting_) {
    float remaining = dt;
    if (settings.looping) {
      float cycles = remaining / settings.duration;
      // Drops whole cycles so the phase survives: with a duration of 1, a step of 10.5 loses 6 and
      // leaves 4.5.
      if (cycles > kMaxCyclesPerFrame) remaining -= std::floor(cycles - kMaxCyclesPerFrame) * settings.duration;
    }
    // Splits the step at cycle ends: from 0.9 of a 1 s cycle, a step of 0.3 emits over 0.9 to 1,
    // then 0 to 0.2.
    while (remaining > 0 && emitting_) {
      float end = std::min(time_ + remaining, settings.duration);
      EmitOver(time_, end);
      remaining -= end - time_;
      time_ = end;
      // Falling short of the end means the step is used up, whatever rounding leaves in remaining.
      if (time_ < settings.duration) break;
      if (settings.looping) time_ = 0;
      else emitting_ = false;
    }
  }
  if (playing_ && !emitting_ && alive_ == 0) playing_ = false;
}

void ParticleEmitter::OnEnable() {
  if (!system_) {
    if (ParticleSystem* system = ParticleSystem::Find()) system->Add(*this);
    else Log::Warningf("ParticleEmitter on %s: the engine has no ParticleSystem; particles will not move",
                       Owner().Path().c_str());
  }
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop(true);
  if (system_) system_->Remove(*this);
}

}  // namespace engine
