/*
 * Runs the loading screen as a chain of delayed calls: start the pool's builder, poll its progress
 * into the bar, play the closing effect, then load the next scene. Each step schedules the next by
 * its name as a string, so a renamed method needs its string changed too.
 */
#include "state/LoadController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

void LoadController::CallStart() {
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  Invoke("StartCreatePool", 1);
}

void LoadController::StartCreatePool() {
  // The pool's builder is a track component, started by name.
  if (poolTerrains) poolTerrains->SendMessage("CallStart", {}, true);
  Invoke("CheckProgress", 0.02f);
}

float LoadController::PoolProgress() const {
  // Without a pool there is nothing to wait for: the step counts as done.
  if (!poolTerrains) return 1;
  // Counting as built lets the screen move on; a value below 1 would keep CheckProgress polling
  // forever.
  if (!readPoolProgress) {
    engine::Log::Errorf("%s: nothing reads the pool's progress; the pool counts as built", Owner().Path().c_str());
    return 1;
  }
  return readPoolProgress(*poolTerrains);
}

void LoadController::CheckProgress() {
  // Clamping keeps the fill and colour in range: 1.3 becomes 1 and ends the polling.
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
  // The delay gives the closing effect time to show before the scene load begins.
  Invoke("LoadSceneGame", 1.2f);
}

void LoadController::LoadSceneGame() {
  CancelInvoke();
  if (!engine::Engine::Get().Scenes().LoadAsync(nameSceneLoad))
    engine::Log::Errorf("loading screen cannot load scene \"%s\"", nameSceneLoad.c_str());
}

}  // namespace game
