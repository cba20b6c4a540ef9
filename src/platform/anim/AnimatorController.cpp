/*
 * Builds the graph that Animator runs: states, trigger names and the transitions between states.
 * States and triggers are referred to by their index, which stays valid because these methods only
 * append to both lists. A state must be added before SetDefaultState or a transition names it.
 * Both public transition methods check their own condition and leave the names and the ordering to
 * AddTransition.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, ClipHandle clip, bool loop, float speed) {
  // StateIndex returns the first match, so a second state of the same name could not be reached by
  // name.
  if (StateIndex(name) >= 0) {
    Log::Errorf("animator state %s is defined twice; the second is skipped", name.c_str());
    return *this;
  }
  states_.push_back(State{std::move(name), std::move(clip), speed, loop});
  return *this;
}

// An unknown name leaves the earlier default in place.
AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  int index = StateIndex(name);
  if (index < 0) Log::Errorf("animator has no state %.*s to start in", static_cast<int>(name.size()), name.data());
  else defaultState_ = index;
  return *this;
}

int AnimatorController::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::TriggerIndex(std::string_view name) const {
  for (size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i] == name) return static_cast<int>(i);
  return -1;
}

// Reuses the index of a known name or appends a new one, and returns -1 when the list is full. The
// index is also the bit position in Animator's trigger mask: the third distinct name gets index 2,
// bit value 4.
int AnimatorController::InternTrigger(std::string_view name) {
  int index = TriggerIndex(name);
  if (index >= 0) return index;
  if (static_cast<int>(triggers_.size()) >= kMaxTriggers) return -1;
  triggers_.emplace_back(name);
  return static_cast<int>(triggers_.size()) - 1;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to, std::string_view trigger,
                                       float exitTime) {
  Transition transition;
  transition.exitTime = exitTime;
  bool any = from.empty() || from == "*";
  transition.from = any ? kAnyState : StateIndex(from);
  transition.to = StateIndex(to);
  // The source is checked only when it names a state, so kAnyState is not taken for a failed
  // lookup.
  if ((!any && transition.from < 0) || transition.to < 0) {
    Log::Errorf("animator transition %.*s -> %.*s names a missing state; skipped", static_cast<int>(from.size()),
                from.data(), static_cast<int>(to.size()), to.data());
    return false;
  }
  if (!trigger.empty()) {
    // Interned after the state check, so a transition with a missing state uses up no trigger.
    transition.trigger = InternTrigger(trigger);
    if (transition.trigger < 0) {
      Log::Errorf("animator has more than %d triggers; %.*s is skipped", kMaxTriggers,
                  static_cast<int>(trigger.size()), trigger.data());
      return false;
    }
  }
  // With neither a trigger nor an exit time, the transition would be due at every check.
  if (transition.trigger < 0 && exitTime < 0) return false;
  // Any-state transitions are looked at first.
  auto at = any ? std::find_if(transitions_.begin(), transitions_.end(),
                               [](const Transition& t) { return t.from != kAnyState; })
                : transitions_.end();
  // Within each group the order of adding is kept, and Animator takes the first that is due.
  // Adding any-state B to [any-state A, C] gives [A, B, C].
  transitions_.insert(at, transition);
  return true;
}

AnimatorController& AnimatorController::AddTriggerTransition(std::string_view from, std::string_view to,
                                                             std::string_view trigger) {
  // The -1 passed on means no exit time, and Animator then skips the time check.
  if (trigger.empty()) Log::Error("animator trigger transition without a trigger; skipped");
  else AddTransition(from, to, trigger, -1);
  return *this;
}

AnimatorController& AnimatorController::AddExitTransition(std::string_view from, std::string_view to,
                                                          float exitTime, std::string_view trigger) {
  // The negated test also refuses NaN. When a trigger is given too, it must be set and the exit
  // time reached before the transition is taken.
  if (!(exitTime >= 0)) Log::Errorf("animator exit time %g is negative; skipped", exitTime);
  else AddTransition(from, to, trigger, exitTime);
  return *this;
}

}  // namespace engine
