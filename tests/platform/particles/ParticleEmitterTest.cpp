// Emitters: duration and bursts, rate and capacity, fading, space, and deactivation.
#include <gtest/gtest.h>

#include <memory>

#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleEmitter;

class ParticleEmitterTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, and the system is in place before a test
  // makes its first emitter.
  ParticleEmitterTest() { engine->AddSystem(std::make_unique<engine::ParticleSystem>()); }
  ParticleEmitter* Emitter() { return engine->CreateObject("Sparks")->AddComponent<ParticleEmitter>(); }
  plimbury_test::BareEngine engine;
};

TEST_F(ParticleEmitterTest, BurstEmitterStopsAfterItsDurationAndPlaysAgainFromTheStart) {
  ParticleEmitter* sparks = Emitter();
  sparks->settings.duration = 0.5f;
  sparks->settings.emissionRate = 0;
  // One burst of 12 at time 0. With the rate at zero, these are the only particles.
  sparks->settings.bursts = {{0, 12}};
  sparks->settings.startLifetime = {0.2f, 0.2f};
  sparks->Play();
  engine.Step(0.1f);
  EXPECT_EQ(sparks->ParticleCount(), 12u);
  sparks->Play();  // already playing: no second burst
  // 0.3 s have now passed, more than the fixed lifetime of 0.2 s, but less than the duration of
  // 0.5 s.
  engine.Step(0.1f, 2);
  EXPECT_EQ(sparks->ParticleCount(), 0u);
  EXPECT_TRUE(sparks->IsPlaying());  // the duration has not passed
  // Reaches 0.5 s, the end of the duration, with no particles left.
  engine.Step(0.1f, 2);
  EXPECT_FALSE(sparks->IsPlaying());
  EXPECT_FALSE(sparks->IsEmitting());

  // Playing after the end starts the time from 0 again, so the burst fires once more.
  sparks->Play();
  engine.Step(0.1f);
  EXPECT_EQ(sparks->ParticleCount(), 12u);
  EXPECT_TRUE(sparks->IsPlaying());
}

TEST_F(ParticleEmitterTest, LoopingEmitterKeepsItsRateAndBurstsWithinItsPool) {
  ParticleEmitter* trail = Emitter();
  trail->settings.looping = true;
  trail->settings.duration = 1;
  trail->settings.emissionRate = 20;
  trail->settings.bursts = {{0.5f, 5}};
  // A life of 10 s outlasts the 3.25 s stepped here, so the count can only rise.
  trail->settings.startLifetime = {10, 10};
  trail->settings.maxParticles = 60;
  trail->Play();
  engine.Step(0.25f, 4);  // one cycle: 20 from the rate and one burst
  EXPECT_EQ(trail->ParticleCount(), 25u);
  engine.Step(0.25f, 4);
  EXPECT_EQ(trail->ParticleCount(), 50u);
  // A third cycle would make 75, so the pool of 60 is what limits the count.
  engine.Step(0.25f, 4);
  EXPECT_EQ(trail->ParticleCount(), 60u);  // full: the rest are dropped
  EXPECT_TRUE(trail->IsPlaying());

  trail->Stop();
  EXPECT_FALSE(trail->IsPlaying());
  EXPECT_EQ(trail->ParticleCount(), 60u);  // the particles already out live on
  engine.Step(0.25f);
  EXPECT_EQ(trail->ParticleCount(), 60u);
}

TEST_F(ParticleEmitterTest, ParticlesFadeAndGrowOverTheirLife) {
  ParticleEmitter* puff = Emitter();
  puff->settings.emissionRate = 0;
  puff->settings.startLifetime = {1, 1};
  puff->settings.startSize = {2, 2};
  puff->settings.endSizeFactor = 3;
  puff->settings.startColor = engine::Color{1, 0.5f, 0, 1};
  puff->settings.colorOverLife = {{0, engine::Color{1, 1, 1, 1}}, {1, engine::Color{1, 1, 1, 0}}};
  puff->Play();
  // No rate and no bursts are set, so this is the only particle.
  puff->Emit(1);
  // Half of the 1 s life has passed. Alpha is halfway from 1 to 0, so 0.5; green stays 0.5 * 1;
  // the size factor is halfway from 1 to 3, so the size is 2 * 2 = 4.
  engine.Step(0.25f, 2);
  ASSERT_EQ(puff->ParticleCount(), 1u);
  const engine::Particle& p = puff->Particles()[0];
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
  EXPECT_NEAR(p.size, 4.0f, 1e-4);
}

TEST_F(ParticleEmitterTest, WorldSpaceParticlesStayBehindAndDeactivationClears) {
  ParticleEmitter* dust = Emitter();
  dust->settings.worldSpace = true;
  dust->settings.emissionRate = 0;
  // Without speed, a particle's position could change only by following the emitter.
  dust->settings.startSpeed = {0, 0};
  dust->settings.startLifetime = {5, 5};
  dust->GetTransform().SetPosition({3, 0, 0});
  dust->Play();
  dust->Emit(4);
  // Moved after emitting, so particles that followed the emitter would no longer be at x = 3.
  dust->GetTransform().SetPosition({10, 0, 0});
  engine.Step(0.1f);
  engine::ParticleView view = dust->View();
  ASSERT_EQ(view.particles.size(), 4u);
  EXPECT_TRUE(view.worldSpace);
  EXPECT_NEAR(view.particles[0].position.x, 3.0f, 1e-4);

  auto* system = engine->GetSystem<engine::ParticleSystem>();
  EXPECT_EQ(system->Emitters().size(), 1u);
  // Unlike Stop, which lets living particles go on, deactivation removes them at once and takes
  // the emitter off the system's list, with no step in between.
  dust->Owner().SetActive(false);
  EXPECT_FALSE(dust->IsPlaying());
  EXPECT_EQ(dust->ParticleCount(), 0u);
  EXPECT_TRUE(system->Emitters().empty());
}

}  // namespace
