/*
 * Keeps a self-renewing timer: Start schedules PlayAnimation, which schedules itself again each
 * time it runs.
 */
#include "misc/CallAniRandom.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "state/Modules.h"

namespace game {

void CallAniRandom::Start() { ScheduleNext(); }

void CallAniRandom::ScheduleNext() {
  // Puts the bounds in order, so 5 to 1 works like 1 to 5.
  const float low = std::min(timeRandom.x, timeRandom.y), high = std::max(timeRandom.x, timeRandom.y);
  Invoke("PlayAnimation", engine::Engine::Get().CosmeticRand().Range(low, high));
}

void CallAniRandom::PlayAnimation() {
  const engine::GameObject& self = Owner();
  const engine::GameObject* parent = self.Parent();
  const bool shown = self.ActiveSelf() && (!parent || parent->ActiveSelf()) && Modules::containMainGame &&
                     Modules::containMainGame->ActiveSelf();
  if (shown)
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(nameTrigger);
  // Outside the test above, since skipping it while hidden would end the chain.
  ScheduleNext();
}

}  // namespace game
