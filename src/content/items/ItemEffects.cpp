/*
 * Builds particle settings and hangs emitters carrying them on new child objects of a coin, a
 * board, a hero or a given parent. The one-shot effects start from Burst and override what
 * differs, while the flight streaks fill their settings from scratch because they loop. The hero's
 * effects are found again by their names, which both prevents duplicates and lets the item content
 * link them afterwards.
 */
#include "content/items/ItemEffects.h"

#include "content/sound/GameSounds.h"
#include "content/track/Palette.h"
#include "misc/PlayParticle.h"
#include "misc/RotateParticleSpeed.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"

namespace game::items {
namespace {

using engine::ColorGradient;
using engine::ParticleEmitter;
using engine::ParticleEmitterSettings;
using track::Hex;

// Bright at birth, gone at the end.
ColorGradient FadeOut(const engine::Color& color) {
  engine::Color clear = color;
  clear.a = 0;
  // Full colour for the first 70% of a life, then only alpha falls, so the hue does not darken on
  // the way out.
  return ColorGradient{{0, color}, {0.7f, color}, {1, clear}};
}

ParticleEmitter* AddEmitter(engine::GameObject& object, const ParticleEmitterSettings& settings) {
  auto* emitter = object.AddComponent<ParticleEmitter>();
  emitter->settings = settings;
  return emitter;
}

}  // namespace

ParticleEmitterSettings Burst(int count, float lifetime, engine::FloatRange speed, engine::FloatRange size,
                              const engine::Color& color) {
  ParticleEmitterSettings s;
  s.duration = lifetime;
  s.emissionRate = 0;
  s.bursts = {{0, count}};
  // The cap equals the burst, so a variant that emits more than count must raise it too.
  s.maxParticles = count;
  s.startLifetime = {lifetime * 0.6f, lifetime};
  s.startSpeed = speed;
  s.startSize = size;
  s.startColor = {1, 1, 1, 1};
  s.colorOverLife = FadeOut(color);
  s.endSizeFactor = 0.2f;
  s.shape = engine::EmitterShape::Sphere;
  s.radius = 0.2f;
  // Particles stay where they flew when the emitter moves on, unless a caller turns this off.
  s.worldSpace = true;
  return s;
}

engine::GameObject* MakeCoinSparkle(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* sparkle = engine.CreateObject("CoinSparkle", parent);
  ParticleEmitterSettings s = Burst(10, 0.45f, {0.8f, 2.2f}, {0.12f, 0.22f}, Hex(0xffe38a));
  s.worldSpace = false;  // it rides along with the coin it lights up
  AddEmitter(*sparkle, s);
  return sparkle;
}

engine::GameObject* MakeEatEffect(engine::Engine& engine, engine::GameObject* parent, bool coins) {
  engine::GameObject* effect = engine.CreateObject(coins ? "EatCoinEffect" : "EatItemEffect", parent);
  // The player and its sound sit on the parent object, the emitters on its children, so one effect
  // can hold several bursts.
  auto* player = effect->AddComponent<PlayParticle>();
  const sound::GameSounds& sounds = sound::GameSounds::Get();
  player->audioPlay = coins ? sounds.coin : sounds.powerUp;
  if (coins) {
    AddEmitter(*engine.CreateObject("Burst", effect), Burst(12, 0.4f, {2, 4}, {0.1f, 0.2f}, Hex(0xf7c948)));
  } else {
    AddEmitter(*engine.CreateObject("Flash", effect), Burst(6, 0.3f, {0.2f, 0.6f}, {0.8f, 1.2f}, Hex(0xffffff)));
    AddEmitter(*engine.CreateObject("Stars", effect), Burst(24, 0.7f, {3, 6}, {0.15f, 0.3f}, Hex(0x74b9ff)));
  }
  return effect;
}

ParticleEmitter* MakeBoardSparks(engine::Engine& engine, engine::GameObject& board, bool leftSide) {
  engine::GameObject* sparks = engine.CreateObject(leftSide ? "SparksLeft" : "SparksRight", &board);
  sparks->GetTransform().SetLocalPosition({leftSide ? -0.25f : 0.25f, 0, -0.5f});
  ParticleEmitterSettings s = Burst(30, 0.5f, {2, 5}, {0.05f, 0.1f}, Hex(0xffd166));
  // Turns the single burst into a short stream: 12 at once plus 60 a second for 0.6 seconds is
  // about 48 particles a pass, which is why the cap of 30 set by Burst is raised to 64.
  s.bursts = {{0, 12}};
  s.emissionRate = 60;
  s.duration = 0.6f;
  s.shape = engine::EmitterShape::Cone;
  s.angle = 35;
  s.gravity = 9;
  s.maxParticles = 64;
  return AddEmitter(*sparks, s);
}

void MakeHeroEffects(engine::Engine& engine, engine::GameObject& hero) {
  // Each effect is checked on its own, so a repeated call adds only those that are absent.
  if (!hero.Find(kParSpeedFlyName)) {
    // Streaks rushing past a flying hero. The holder turns with the screen's shape (wide screens
    // fan the streaks out sideways); the emitter's own turn makes a portrait screen's angle the
    // streaks' upright design.
    engine::GameObject* holder = engine.CreateObject(kParSpeedFlyName, &hero);
    holder->GetTransform().SetLocalPosition({0, 1, 6});
    auto* yaw = holder->AddComponent<RotateParticleSpeed>();
    // Uses the component's own numChange, so this angle matches the one the holder gets on a
    // screen twice as high as wide.
    const float portrait = RotateParticleSpeed::AngleForScreen(1, 2, yaw->numChange);
    engine::GameObject* lines = engine.CreateObject("Streaks", holder);
    // The right-hand factor applies first: the streaks are tilted about X, then turned back about
    // Y. That order lets the holder's equal and opposite Y turn cancel out, leaving just the tilt.
    lines->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-portrait), engine::Vector3(0, 1, 0)) *
                                           glm::angleAxis(glm::radians(-90.0f), engine::Vector3(1, 0, 0)));
    ParticleEmitterSettings s;
    s.looping = true;
    s.duration = 1;
    // At 40 a second and at most 0.4 seconds of life about 16 streaks are alive at once, well
    // under the cap.
    s.emissionRate = 40;
    s.maxParticles = 48;
    s.startLifetime = {0.25f, 0.4f};
    s.startSpeed = {25, 35};
    s.startSize = {0.06f, 0.1f};
    s.colorOverLife = FadeOut(Hex(0xdff9fb, 0.8f));
    s.shape = engine::EmitterShape::Cone;
    s.angle = 5;
    s.radius = 3;
    AddEmitter(*lines, s);
  }
  if (!hero.Find(kParSkisColliderName)) {
    engine::GameObject* shards = engine.CreateObject(kParSkisColliderName, &hero);
    shards->GetTransform().SetLocalPosition({0, 0.8f, 0.5f});
    AddEmitter(*shards, Burst(40, 0.8f, {4, 8}, {0.15f, 0.3f}, Hex(0xa29bfe)));
  }
  if (!hero.Find(kParRebornName)) {
    engine::GameObject* ring = engine.CreateObject(kParRebornName, &hero);
    ring->GetTransform().SetLocalPosition({0, 1, 0});
    // The narrow speed range keeps the particles near one expanding front, where the 4 to 8 of the
    // shards above scatters them.
    ParticleEmitterSettings s = Burst(48, 1.0f, {5, 6}, {0.2f, 0.35f}, Hex(0x55efc4));
    s.shape = engine::EmitterShape::Cone;
    s.angle = 90;
    AddEmitter(*ring, s);
  }
}

}  // namespace game::items
