#pragma once
// The shared definition of a state machine: states playing clips, and the transitions between them
// on triggers and on exit time. Content builds one per kind of box or panel; animators share it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;
  static constexpr int kMaxTriggers = 64;

  struct State {
    std::string name;
    ClipHandle clip;  // may be empty: a state that only waits for its transitions
    float speed = 1;
    bool loop = false;
  };
  // Fires when its trigger is set (if it has one) and the state has played exitTime cycles (if it
  // has one; 1 is the end of the clip). A transition with neither never fires.
  struct Transition {
    int from = kAnyState;
    int to = 0;
    int trigger = -1;
    float exitTime = -1;
  };

  // The first state added is the default until SetDefaultState.
  AnimatorController& AddState(std::string name, ClipHandle clip, bool loop = false, float speed = 1);
  AnimatorController& SetDefaultState(std::string_view name);
  // `from` "" or "*" means any state. Unknown names are logged and the transition is skipped.
  AnimatorController& AddTriggerTransition(std::string_view from, std::string_view to, std::string_view trigger);
  AnimatorController& AddExitTransition(std::string_view from, std::string_view to, float exitTime = 1,
                                        std::string_view trigger = {});

  int StateIndex(std::string_view name) const;
  int TriggerIndex(std::string_view name) const;
  int DefaultState() const { return defaultState_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  const std::vector<std::string>& Triggers() const { return triggers_; }

 private:
  bool AddTransition(std::string_view from, std::string_view to, std::string_view trigger, float exitTime);
  int InternTrigger(std::string_view name);

  std::vector<State> states_;
  std::vector<Transition> transitions_;  // any-state transitions first, each group in the order added
  std::vector<std::string> triggers_;
  int defaultState_ = 0;
};

using ControllerHandle = std::shared_ptr<const AnimatorController>;

}  // namespace engine
