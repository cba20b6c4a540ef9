#pragma once
// A state-machine animator: plays the clip of its current state and moves between states on
// triggers and exit times (see AnimatorController). Each frame it first takes the transitions that
// are due, then advances and samples the clip (firing its events), then takes any transition the
// advance made due, so the state it reports is the one the clip finished into.
//
// Enabling it (or activating its object) restarts it in the default state; triggers already set
// are kept. A disabled animator neither advances nor writes and reports the state it stopped in.
// In unscaled mode it runs on real frame time, so boxes animate while the time scale is 0.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipBinding.h"
#include "platform/core/Component.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode : unsigned char { Normal, UnscaledTime };

class Animator final : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  void SetController(ControllerHandle controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Unknown trigger names are logged and ignored.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  // Enters the named state now, from its start.
  void Play(std::string_view state);
  bool IsInState(std::string_view state) const;
  // "" when there is no controller.
  const std::string& CurrentStateName() const;
  // Cycles of the current state's clip played so far (1 = the end of a once clip).
  float NormalizedTime() const;

  // Called by the AnimationSystem once per frame with the scaled or unscaled frame time.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  double ExactNormalizedTime() const;
  friend class AnimationSystem;
  class Guard;
  void EnterState(int index);
  bool TakeTransition();
  int TriggerOf(std::string_view trigger) const;

  ControllerHandle controller_;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  int current_ = -1;
  double stateTime_ = 0;
  bool fresh_ = false;  // entered and not yet advanced
  uint64_t triggers_ = 0;
  uint32_t generation_ = 0;  // bumped on every state change, so event handlers can be noticed
  std::vector<ClipBinding> bindings_;  // per state
  AnimationSystem* system_ = nullptr;
  int slot_ = -1;
};

}  // namespace engine
