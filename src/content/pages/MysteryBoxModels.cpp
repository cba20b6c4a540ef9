/*
 * Makes the animated objects of the mystery-box page as templates under the engine's template
 * root. The box and the prizes share one structure: a root with the Animator, a "Model" child that
 * the clips move, and a "Mesh" child with the fixed tilt and, for prizes, the scale, so that
 * animation and pose do not overwrite each other. The box and swing controllers are built on first
 * use and shared from then on. The prizes take their amounts from kPrizeRanges, entry by entry.
 */
#include "content/pages/MysteryBoxModels.h"

#include <memory>

#include "content/items/ItemEffects.h"
#include "content/items/ItemModels.h"
#include "content/mesh/MeshBuilder.h"
#include "content/pages/PageStage.h"
#include "content/track/Palette.h"
#include "misc/DestroyParticle.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "state/Enums.h"
#include "ui/pages/ItemBonusInformation.h"

namespace game::pages {
namespace {

using engine::Color;
using engine::Vector3;
using track::Hex;

engine::ControllerHandle BoxController() {
  // Built on the first call and kept, so boxes made later share the same controller. The clips
  // address the child by the name "Model", which MysteryBoxTemplate has to use.
  static const engine::ControllerHandle controller = [] {
    // At rest the box floats and sways a little, inviting the tap.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", engine::WrapMode::Loop);
    // The first and last keys are equal, so the 3.2 second loop has no jump. The box rises twice
    // for each full sway and is highest at 0.8 and 2.4, midway between the sway's ends.
    idle->AddPosition("Model", {{0, {0, 0, 0}}, {0.8f, {0, 0.12f, 0}}, {1.6f, {0, 0, 0}}, {2.4f, {0, 0.12f, 0}},
                                {3.2f, {0, 0, 0}}},
                      engine::KeyInterpolation::Smooth);
    idle->AddRotation("Model", {{0, {0, -14, 0}}, {1.6f, {0, 14, 0}}, {3.2f, {0, -14, 0}}},
                      engine::KeyInterpolation::Smooth);
    // Opening: a shake, a swell, and it is gone as the prize appears.
    auto open = std::make_shared<engine::AnimationClip>("Open");
    open->AddRotation("Model", {{0, {0, 0, 0}}, {0.06f, {0, 0, -16}}, {0.12f, {0, 0, 16}}, {0.18f, {0, 0, -12}},
                                {0.24f, {0, 0, 8}}, {0.3f, {0, 0, 0}}});
    // The swell overlaps the shake: it peaks at 0.26, just before the shake settles at 0.3, and
    // then the box shrinks to 0.02 of its size by 0.4.
    open->AddScale("Model", {{0, {1, 1, 1}}, {0.26f, {1.3f, 1.3f, 1.3f}}, {0.4f, {0.02f, 0.02f, 0.02f}}},
                   engine::KeyInterpolation::Smooth);
    auto made = std::make_shared<engine::AnimatorController>();
    // Idle is the starting state; the "*" lets the trigger open the box from whichever state is
    // playing.
    made->AddState("Idle", idle, true).AddState("Open", open).AddTriggerTransition("*", "Open", "TriOpen");
    return made;
  }();
  return controller;
}

// The prize sways from side to side, always showing its face.
engine::ControllerHandle SwingController() {
  static const engine::ControllerHandle controller = [] {
    auto swing = std::make_shared<engine::AnimationClip>("Swing", engine::WrapMode::Loop);
    swing->AddRotation("Model", {{0, {0, -28, 0}}, {2, {0, 28, 0}}, {4, {0, -28, 0}}}, engine::KeyInterpolation::Smooth);
    swing->AddPosition("Model", {{0, {0, 0, 0}}, {1, {0, 0.1f, 0}}, {2, {0, 0, 0}}, {3, {0, 0.1f, 0}}, {4, {0, 0, 0}}},
                       engine::KeyInterpolation::Smooth);
    auto made = std::make_shared<engine::AnimatorController>();
    made->AddState("Swing", swing, true);
    return made;
  }();
  return controller;
}

engine::ParticleEmitterSettings Sparks(int count, float life, engine::FloatRange speed, engine::FloatRange size,
                                       const Color& color) {
  // The pick-up bursts, played as soon as they show and falling a little on the stage.
  engine::ParticleEmitterSettings s = items::Burst(count, life, speed, size, color);
  s.playOnEnable = true;
  s.worldSpace = false;
  s.endSizeFactor = 0.3f;
  s.radius = 0.3f;
  s.gravity = 2;
  return s;
}

// Merges the coins into one mesh, so the pile is a single object to animate and scale. Place sets
// where the following Append puts its copy.
std::shared_ptr<engine::render::Mesh> CoinPile() {
  mesh::MeshBuilder b;
  const engine::render::Mesh& coin = *items::CoinModel();
  // Five coins fanned out, the middle one in front.
  const Vector3 places[] = {{-0.55f, -0.15f, 0.2f}, {0.55f, -0.15f, 0.2f}, {-0.3f, 0.2f, 0.1f}, {0.3f, 0.2f, 0.1f},
                            {0, 0, -0.05f}};
  // One turn for each place, so the two lists must stay the same length. The first coin turns -25
  // about y and leans half of that, -12.5, about z.
  const float turns[] = {-25, 25, -12, 12, 0};
  for (size_t i = 0; i < std::size(places); ++i) {
    b.Place(places[i], {0, turns[i], turns[i] * 0.5f});
    b.Append(coin);
  }
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> KeyBunch() {
  mesh::MeshBuilder b;
  const engine::render::Mesh& key = *items::ItemModel(TypeItems::key);
  // The outer keys lean 24 degrees to either side; the middle one sits 0.15 nearer the camera, so
  // it passes in front where they cross.
  b.Place({-0.32f, 0, 0.1f}, {0, 0, 24});
  b.Append(key);
  b.Place({0.32f, 0, 0.1f}, {0, 0, -24});
  b.Append(key);
  b.Place({0, 0.05f, -0.05f});
  b.Append(key);
  return b.Build();
}

engine::GameObject* Prize(engine::Engine& engine, const char* name, std::shared_ptr<engine::render::Mesh> mesh, float scale,
                          const Vector3& tilt, const PrizeRange& range) {
  engine::GameObject* prize = engine.CreateObject(name, &engine.TemplateRoot());
  auto* info = prize->AddComponent<ItemBonusInformation>();
  info->indexInfo = range.indexInfo;
  info->valueItem = range.valueItem;
  prize->AddComponent<engine::Animator>()->SetController(SwingController());
  engine::GameObject* model = engine.CreateObject("Model", prize);
  engine::GameObject* shape = Model(engine, "Mesh", model, std::move(mesh), items::ItemMaterial());
  // Scale and tilt go on the mesh, not on "Model", whose rotation the swing clip writes as it
  // plays.
  shape->GetTransform().SetLocalScale({scale, scale, scale});
  shape->GetTransform().SetLocalEulerAngles(tilt);
  return prize;
}

}  // namespace

engine::GameObject* MysteryBoxTemplate(engine::Engine& engine, const Vector3& position) {
  engine::GameObject* box = engine.CreateObject("MysteryBox", &engine.TemplateRoot());
  // The place goes on the root, as Idle keys the position of "Model" around zero. The root's scale
  // multiplies the clips: the bob of 0.12 becomes 0.156, and the swell of 1.3 becomes 1.69.
  box->GetTransform().SetLocalPosition(position);
  box->GetTransform().SetLocalScale({1.3f, 1.3f, 1.3f});
  box->AddComponent<engine::Animator>()->SetController(BoxController());
  engine::GameObject* model = engine.CreateObject("Model", box);
  Model(engine, "Mesh", model, items::ItemModel(TypeItems::mysteryBox), items::ItemMaterial())
      ->GetTransform()
      .SetLocalEulerAngles({-8, 0, 0});
  return box;
}

engine::GameObject* AuraTemplate(engine::Engine& engine, const Vector3& position) {
  engine::GameObject* aura = engine.CreateObject("EffectAura", &engine.TemplateRoot());
  aura->GetTransform().SetLocalPosition(position);
  // The pop plays on the root and the turns on the two children, so the three animators work on
  // separate objects and their motions combine.
  aura->AddComponent<engine::Animator>()->SetController(PopController(0.45f, 0.3f));
  engine::GameObject* back = Model(engine, "RaysBack", aura, RayBurst(10, 4.4f, Hex(0x12475a), Hex(0x061c27)),
                                   GlowMaterial());
  back->GetTransform().SetLocalPosition({0, 0, 0.2f});
  // The opposite sign to the front rays' 18 makes the two bursts turn against each other.
  back->AddComponent<engine::Animator>()->SetController(TurnController("", 2, -30));
  engine::GameObject* rays = Model(engine, "Rays", aura, RayBurst(14, 3.4f, Hex(0x9c8a4a), Hex(0x241a06)),
                                   GlowMaterial());
  rays->AddComponent<engine::Animator>()->SetController(TurnController("", 2, 18));
  return aura;
}

engine::GameObject* BurstTemplate(engine::Engine& engine, const Vector3& position) {
  engine::GameObject* burst = engine.CreateObject("EffectExplosion", &engine.TemplateRoot());
  // The 1.5 is longer than the longest life passed to Sparks below, 1.3; keep that in mind when
  // the lives grow.
  burst->AddComponent<DestroyParticle>()->timeMore = 1.5f;
  engine::GameObject* sparks = engine.CreateObject("Sparks", burst);
  sparks->GetTransform().SetLocalPosition(position);
  sparks->AddComponent<engine::ParticleEmitter>()->settings =
      Sparks(48, 1.1f, {3, 7}, {0.12f, 0.3f}, Hex(0xffd84a));
  engine::GameObject* confetti = engine.CreateObject("Confetti", burst);
  confetti->GetTransform().SetLocalPosition(position);
  confetti->AddComponent<engine::ParticleEmitter>()->settings =
      Sparks(30, 1.3f, {2, 5}, {0.1f, 0.22f}, Hex(0x55efc4));
  engine::GameObject* flash = engine.CreateObject("Flash", burst);
  flash->GetTransform().SetLocalPosition(position);
  flash->AddComponent<engine::ParticleEmitter>()->settings = Sparks(5, 0.35f, {0.1f, 0.4f}, {2, 3}, Hex(0xffffff));
  return burst;
}

std::array<engine::GameObject*, 5> PrizeTemplates(engine::Engine& engine) {
  // Array position, kPrizeRanges entry and indexInfo go together, so a reordered prize has to be
  // moved in both lists.
  return {
      Prize(engine, "PrizeCoins", CoinPile(), 1.1f, {0, 0, 0}, kPrizeRanges[0]),
      Prize(engine, "PrizeKeys", KeyBunch(), 1.25f, {0, 0, 0}, kPrizeRanges[1]),
      // Stood on its tail and leant over, its deck turned to the camera.
      Prize(engine, "PrizeHoverboards", items::ItemModel(TypeItems::hoverboard), 1.4f, {-50, 0, 30}, kPrizeRanges[2]),
      Prize(engine, "PrizeHeadStarts", items::ItemModel(TypeItems::headStart), 1.3f, {-12, 0, 0}, kPrizeRanges[3]),
      Prize(engine, "PrizeScoreBoosters", items::ItemModel(TypeItems::scoreBooster), 1.5f, {0, 0, 0}, kPrizeRanges[4]),
  };
}

}  // namespace game::pages
