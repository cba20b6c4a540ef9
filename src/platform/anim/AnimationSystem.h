#pragma once
// Advances every enabled clip player and animator once per frame, in the engine's Animate phase
// (after the delayed calls and routines, before the late per-frame hooks). Players and animators
// register themselves while enabled; the per-frame path only walks two arrays.
#include <cstddef>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Animator;
class ClipPlayer;

class AnimationSystem final : public EngineSystem {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  const char* Name() const override { return "Animation"; }
  // Scaled frame time for clip players and normal animators, real frame time for unscaled ones.
  void Animate(Engine& engine, float dt) override;
  // The same, with the two frame times given: for tests and benchmarks that drive it directly.
  void Advance(float scaledDt, float unscaledDt);

  // The system of the running engine, or null.
  static AnimationSystem* Find();

  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);
  void Add(Animator& animator);
  void Remove(Animator& animator);
  size_t PlayerCount() const { return players_.size() - playerHoles_; }
  size_t AnimatorCount() const { return animators_.size() - animatorHoles_; }

 private:
  template <class T>
  static void Compact(std::vector<T*>& list, size_t& holes);

  // Removed entries become null until the end of the pass, so hooks may enable and disable freely.
  std::vector<ClipPlayer*> players_;
  std::vector<Animator*> animators_;
  size_t playerHoles_ = 0;
  size_t animatorHoles_ = 0;
};

}  // namespace engine
