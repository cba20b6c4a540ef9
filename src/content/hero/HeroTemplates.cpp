#include "content/hero/HeroTemplates.h"

#include "content/hero/HeroClipLibrary.h"
#include "content/hero/HeroPose.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/GameLayers.h"
#include "state/Modules.h"

namespace game::hero {
namespace {

engine::GameObject* Marker(engine::Engine& engine, engine::GameObject& root, const char* name,
                           const engine::Vector3& at) {
  engine::GameObject* marker = engine.CreateObject(name, &root);
  marker->GetTransform().SetLocalPosition(at);
  return marker;
}

void ApplyPose(const std::array<engine::GameObject*, kJointCount>& joints, const Pose& pose) {
  for (int j = 0; j < kJointCount; ++j)
    joints[static_cast<size_t>(j)]->GetTransform().SetLocalEulerAngles(pose.angles[static_cast<size_t>(j)]);
  joints[kHips]->GetTransform().SetLocalPosition(Joints()[kHips].restPosition + pose.hips);
}

// A still copy of the body for the result screens, posed once.
engine::GameObject* ResultModel(engine::Engine& engine, engine::GameObject& holder, const char* name,
                                const HeroBodyMeshes& meshes, float scale, const Pose& pose) {
  engine::GameObject* model = engine.CreateObject(name, &holder, false);
  ApplyPose(BuildHeroBody(engine, *model, meshes, scale), pose);
  return model;
}

void SetTuning(HeroController& hero) {
  // Lanes are 5 apart as the track lays them; the speeds make a lane change take 0.2 s, a normal
  // jump rise about 0.3 s and a push-back 0.25 s.
  hero.numSpeedAni = 3;
  hero.numSpeedAct = 2;
  hero.moveLeftRight = 5;
  hero.speedMoveLeftRight = 12.5f;
  hero.speedMoveBack = 10;
  hero.jumpNormalHeight = 5;
  hero.speedJumpNormal = 9;
  hero.jumpPowerHeight = 7;
  hero.speedJumpPower = 10;
  hero.jumpRocketHeight = 20;
  hero.speedJumpRocket = 10;
  hero.jumpJumperHeight = 20;
  hero.speedJumpJumper = 12;
  hero.jumpCableHeight = 20;
  hero.speedJumpCable = 10;
  hero.jumpBonusHeight = 10;
  hero.speedJumpBonus = 10;
  hero.balloonHeight = 100;
  hero.speedBalloonFly = 15;
  // Long enough at the top to watch the new scene roll in below before the balloon lets go.
  hero.timeFlying = 3;
}

}  // namespace

engine::GameObject* BuildHeroTemplate(engine::Engine& engine, engine::GameObject& parent, const HeroDesign& design) {
  engine::GameObject* root = engine.CreateObject("Hero" + design.idHero, &parent);

  auto* body = root->AddComponent<engine::RigidBody>();
  body->SetMass(1);
  body->SetFreezeRotation(true);
  body->SetInterpolate(true);

  const HeroBodyMeshes meshes = BuildHeroBodyMeshes(design.look);
  const float scale = design.look.scale;
  BuildHeroBody(engine, *root, meshes, scale);

  // The body collider stands on the root's origin; rolls halve its height about the feet.
  engine::GameObject* collider = Marker(engine, *root, "Collider", {0, 0.9f, 0});
  auto* capsule = collider->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  // The pick-up volume, a little wider than the body.
  auto* pickups = Marker(engine, *root, "TriggerItems", {0, 0.9f, 0})->AddComponent<engine::BoxCollider>();
  pickups->SetSize({1.2f, 1.9f, 1.2f});
  pickups->SetTrigger(true);
  // The probes start inside both volumes, so the rays never meet the hero itself.
  engine::GameObject* ray = Marker(engine, *root, "PointCheckRay", {0, 1.0f, 0});
  engine::GameObject* show = Marker(engine, *root, "PointShowHero", {0, 1.2f, 2.5f});

  // Result-screen models sit one level down: the bonus road shows every direct child again.
  engine::GameObject* results = engine.CreateObject("ResultModels", root);
  Pose stun = Pose().Legs(-20, 40, 10, 30).Arms(-20, -30, -10, -30, 50).Rot(kHead, 25, 20, 10);
  Pose win = Pose().Arms(-170, -10, -170, -10, 20).Rot(kHead, -15);
  Pose lose = Pose().Legs(-5, 10, 0, 10).Arms(10, -5, 10, -5, 4).Rot(kSpine, 25).Rot(kHead, 35);
  engine::GameObject* modelStun = ResultModel(engine, *results, "ModelIdleStun", meshes, scale, stun);
  engine::GameObject* modelWin = ResultModel(engine, *results, "ModelIdleWin", meshes, scale, win);
  engine::GameObject* modelLose = ResultModel(engine, *results, "ModelIdleLose", meshes, scale, lose);

  auto* player = root->AddComponent<engine::ClipPlayer>();
  for (const engine::ClipHandle& clip : HeroClipLibrary()) player->AddClip(clip);

  auto* hero = root->AddComponent<HeroController>();
  hero->idHero = design.idHero;
  hero->codeBody = design.codeBody;
  hero->costHero = design.costHero;
  hero->noteHero = design.noteHero;
  hero->iconSale = design.iconSale;
  hero->aniHero = player;
  AssignHeroClips(*hero);
  hero->pointCheckRay = ray;
  hero->pointShowHero = show;
  hero->myCollider = collider;
  hero->modelIdelStun = modelStun;
  hero->modelIdelWin = modelWin;
  hero->modelIdelLose = modelLose;
  SetTuning(*hero);
  // Jetpack and head-start flights hang while their timer panel is open.
  hero->hooks.itemTimerRunning = [](TypeItems kind) { return ItemTimerRunning(kind); };

  // What contacts and pick-ups do to the run.
  root->AddComponent<HeroPowerUps>();
  root->AddComponent<HeroCollisions>();

  Modules::SetLayer(*root, kLayerHero, true);
  return root;
}

}  // namespace game::hero
