#include "state/LoadController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "track/CreatePoolTerrains.h"

namespace game {

void LoadController::CallStart() {
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  Invoke("StartCreatePool", 1);
}

void LoadController::StartCreatePool() {
  if (CreatePoolTerrains* builder = PoolBuilder()) builder->CallStart();
  Invoke("CheckProgress", 0.02f);
}

CreatePoolTerrains* LoadController::PoolBuilder() const {
  return poolTerrains ? poolTerrains->GetComponent<CreatePoolTerrains>() : nullptr;
}

float LoadController::PoolProgress() const {
  // Without a pool builder there is nothing to wait for: the step counts as done.
  const CreatePoolTerrains* builder = PoolBuilder();
  return builder ? builder->GetPercent() : 1;
}

void LoadController::CheckProgress() {
  progress = engine::Clamp01(PoolProgress());
  colorProgress = engine::Color::Lerp(colorStart, colorEnd, progress);
  if (imgProgress) {
    imgProgress->SetFillAmount(progress);
    imgProgress->SetColor(colorProgress);
  }
  if (progress < 1) {
    Invoke("CheckProgress", 0.02f);
    return;
  }
  if (effectPanel) {
    effectPanel->SetActive(true);
    if (auto* animator = effectPanel->GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
  }
  Invoke("LoadSceneGame", 1.2f);
}

void LoadController::LoadSceneGame() {
  CancelInvoke();
  if (!engine::Engine::Get().Scenes().LoadAsync(nameSceneLoad))
    engine::Log::Errorf("loading screen cannot load scene \"%s\"", nameSceneLoad.c_str());
}

}  // namespace game
