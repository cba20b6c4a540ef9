#include "content/chaser/ChaserContent.h"

#include "content/chaser/ChaserClips.h"
#include "content/chaser/ChaserModel.h"
#include "content/hero/HeroSkeleton.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/chaser/EnemyController.h"

namespace game {
namespace {

constexpr const char* kChaserTemplate = "Chaser";

engine::GameObject* BuildChaserTemplate(engine::Engine& engine, engine::GameObject& templates) {
  engine::GameObject* root = engine.CreateObject(kChaserTemplate, &templates);
  // Every direct child is a visible model: showing and hiding the chaser toggles all of them. No
  // colliders, so he never touches the hero or the probes.
  hero::BuildHeroBody(engine, *root, chaser::GuardLook());
  if (engine::GameObject* model = root->Find("Model")) model->GetTransform().SetLocalScale({1.08f, 1.08f, 1.08f});
  chaser::BuildDog(engine, *root);

  auto* player = root->AddComponent<engine::ClipPlayer>();
  for (const engine::ClipHandle& clip : chaser::ChaserClipLibrary()) player->AddClip(clip);

  auto* enemy = root->AddComponent<EnemyController>();
  enemy->aniEnemy = player;
  enemy->aniRun = chaser::ChaserClip(chaser::kClipRun);
  enemy->aniJump = chaser::ChaserClip(chaser::kClipJump);
  enemy->aniFall = chaser::ChaserClip(chaser::kClipFall);
  enemy->aniStan = chaser::ChaserClip(chaser::kClipStun);
  enemy->aniAttack = chaser::ChaserClip(chaser::kClipAttack);
  enemy->aniIdleStart = chaser::ChaserClip(chaser::kClipIdleStart);
  enemy->numEditSpeed = 0.75f;
  enemy->timeDelayFollow = 10;
  // Near: close enough behind to be seen below the hero from the follow camera; far: well behind
  // the camera, out of sight.
  enemy->pointZNear = -3.4f;
  enemy->pointZFar = -26;
  // A little to the left, so that the dog at his right runs behind the hero's lane.
  enemy->pointX = -1;
  return root;
}

}  // namespace

void BuildChaserContent(engine::Engine& engine) {
  engine::GameObject& templates = engine.TemplateRoot();
  if (!templates.Find(kChaserTemplate)) BuildChaserTemplate(engine, templates);
}

engine::GameObject* ChaserTemplate(engine::Engine& engine) {
  BuildChaserContent(engine);
  return engine.TemplateRoot().Find(kChaserTemplate);
}

engine::GameObject* BuildChaser(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* original = ChaserTemplate(engine);
  if (!original) {
    engine::Log::Error("BuildChaser: the chaser template could not be built");
    return nullptr;
  }
  engine::GameObject* copy = engine.Instantiate(*original, parent);
  copy->GetTransform().SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
  return copy;
}

}  // namespace game
