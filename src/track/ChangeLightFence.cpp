/*
 * Runs a light on a timer that renews itself: Awake schedules the first UpdateNewLight, and each
 * call shows a look, moves the flags on and schedules the next. The flags advance even when the
 * renderer or a material is missing.
 */
#include "track/ChangeLightFence.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void ChangeLightFence::Awake() {
  // Only the flag is set; the renderer keeps its own material until the first change.
  lightRedNow = true;
  myMesh = Owner().GetComponent<engine::render::MeshRenderer>();
  if (!myMesh) engine::Log::Warning("a scenery light has no renderer; its colour changes are not seen");
  ScheduleNext();
}

void ChangeLightFence::UpdateNewLight() {
  if (lightRedNow) {
    Show(lightGreen, "green");
    lightRedNow = false;
    lightYellowNow = false;
  } else if (lightYellow && !lightYellowNow) {
    // lightRedNow stays false, so the next call finds lightYellowNow set and goes to red.
    Show(lightYellow, "yellow");
    lightYellowNow = true;
  } else {
    Show(lightRed, "red");
    lightRedNow = true;
  }
  ScheduleNext();
}

void ChangeLightFence::Show(const std::shared_ptr<engine::render::Material>& look, const char* name) {
  engine::render::MeshRenderer* renderer = myMesh.Get();
  if (!renderer) return;
  // A missing look keeps the material it has rather than making the light vanish.
  if (!look) {
    engine::Log::Warningf("a scenery light has no %s material; it keeps its colour", name);
    return;
  }
  renderer->SetMaterial(look);
}

void ChangeLightFence::ScheduleNext() {
  Invoke("UpdateNewLight", engine::Engine::Get().CosmeticRand().Range(timeChange.x, timeChange.y));
}

}  // namespace game
