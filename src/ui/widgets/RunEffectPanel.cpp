/*
 * Fires the panel's opening and closing animation triggers and schedules its removal.
 */
#include "ui/widgets/RunEffectPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

void RunEffectPanel::Start() {
  if (!startOpen) return;
  if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
  // Scheduled even without an animator; CallClose fires only its trigger and leaves this delay
  // unchanged.
  engine::Engine::Get().Destroy(&Owner(), timeRun);
}

void RunEffectPanel::CallClose() {
  if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
}

}  // namespace game
