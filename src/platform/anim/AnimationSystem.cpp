/*
 * Drives the registered players and animators from two arrays of raw pointers. Each registered
 * object stores its system and its slot, so removal needs no search and either side may be
 * destroyed first. Removal only empties the slot; Advance walks both arrays and then closes the
 * gaps.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem() {
  players_.reserve(256);
  animators_.reserve(256);
}

// Clears the back pointers so that a player or animator that outlives the system does not call
// Remove on it later.
AnimationSystem::~AnimationSystem() {
  for (ClipPlayer* player : players_)
    if (player) player->system_ = nullptr, player->slot_ = -1;
  for (Animator* animator : animators_)
    if (animator) animator->system_ = nullptr, animator->slot_ = -1;
}

AnimationSystem* AnimationSystem::Find() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(ClipPlayer& player) {
  if (player.system_) return;
  player.system_ = this;
  player.slot_ = static_cast<int>(players_.size());
  players_.push_back(&player);
}

void AnimationSystem::Remove(ClipPlayer& player) {
  if (player.system_ != this) return;
  // The slot is emptied, not erased: erasing during a walk would shift later entries and make
  // their slot_ values wrong.
  players_[player.slot_] = nullptr;
  ++playerHoles_;
  player.system_ = nullptr;
  player.slot_ = -1;
}

void AnimationSystem::Add(Animator& animator) {
  if (animator.system_) return;
  animator.system_ = this;
  animator.slot_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  if (animator.system_ != this) return;
  animators_[animator.slot_] = nullptr;
  ++animatorHoles_;
  animator.system_ = nullptr;
  animator.slot_ = -1;
}

// Moves live entries forward in order and renumbers them: [A, null, B] becomes [A, B], and B's
// slot goes from 2 to 1. Writing in place works because kept never passes the entry being read.
template <class T>
void AnimationSystem::Compact(std::vector<T*>& list, size_t& holes) {
  if (holes == 0) return;
  size_t kept = 0;
  for (T* item : list) {
    if (!item) continue;
    item->slot_ = static_cast<int>(kept);
    list[kept++] = item;
  }
  list.resize(kept);
  holes = 0;
}

void AnimationSystem::Animate(Engine& engine, float dt) { Advance(dt, engine.Time().unscaledDeltaTime); }

void AnimationSystem::Advance(float scaledDt, float unscaledDt) {
  // Walk by index and only over those registered at the start: events may enable new ones
  // (they start next frame) or disable any (their slot turns null).
  const size_t playerCount = players_.size();
  // Each step indexes the vector afresh, so an Add from an event may reallocate it without
  // breaking the walk.
  for (size_t i = 0; i < playerCount; ++i)
    if (ClipPlayer* player = players_[i]) player->Advance(scaledDt);
  const size_t animatorCount = animators_.size();
  for (size_t i = 0; i < animatorCount; ++i) {
    Animator* animator = animators_[i];
    if (!animator) continue;
    animator->Advance(animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt);
  }
  // Compaction waits for both walks to end, because it moves entries and changes their slots.
  Compact(players_, playerHoles_);
  Compact(animators_, animatorHoles_);
}

}  // namespace engine
