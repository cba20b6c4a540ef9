/*
 * Plays a controller's states on one object. current_ selects the state, stateTime_ is the time
 * spent in it without wrapping at loops, and triggers_ holds one bit per trigger. SetController
 * sizes bindings_ to one per state, and EnterState is the way into a state for Play, enabling and
 * transitions alike. It bumps generation_, which lets Advance notice that an event handler has
 * changed the state under it.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// Enough for any chain of zero-length states content builds; a cycle of them cannot hang a frame.
constexpr int kMaxTransitionsPerFrame = 8;
// CurrentStateName returns a reference, so its empty answer must outlive the call.
const std::string kNoState;
}  // namespace

// Remembers the generation at the start of event firing. StillPlaying turns false when the
// animator is gone, is disabled or has entered a state since, even the same one again.
class Animator::Guard final : public PlaybackGuard {
 public:
  explicit Guard(Animator& animator) : self_(&animator), generation_(animator.generation_) {}
  bool StillPlaying() const override {
    const Animator* animator = self_.Get();
    return animator && animator->IsActiveAndEnabled() && animator->generation_ == generation_;
  }

 private:
  Ref<Animator> self_;
  uint32_t generation_;
};

// Playback is not copied: the copy has no current state and no set triggers. system_ must stay
// null as well, or destroying the copy would empty the original's slot.
Animator::Animator(const Animator& other)
    : Component(other), controller_(other.controller_), updateMode_(other.updateMode_), bindings_(other.bindings_) {}

Animator::~Animator() {
  if (system_) system_->Remove(*this);
}

void Animator::SetController(ControllerHandle controller) {
  controller_ = std::move(controller);
  // Bumped here as well because EnterState may not run below, with a null controller or a disabled
  // animator, and running events must still stop.
  ++generation_;
  // The bits are indexes into the old controller's triggers and mean nothing in the new one.
  triggers_ = 0;
  current_ = -1;
  bindings_.clear();
  if (!controller_) return;
  bindings_.resize(controller_->States().size());
  // While disabled no state is entered; OnEnable does it later.
  if (IsActiveAndEnabled()) EnterState(controller_->DefaultState());
}

int Animator::TriggerOf(std::string_view trigger) const {
  int index = controller_ ? controller_->TriggerIndex(trigger) : -1;
  if (index < 0)
    Log::Warningf("Animator on %s has no trigger %.*s", Owner().Path().c_str(), static_cast<int>(trigger.size()),
                  trigger.data());
  return index;
}

void Animator::SetTrigger(std::string_view trigger) {
  int index = TriggerOf(trigger);
  // Trigger index 3 sets the bit with value 8. The one must be 64 bits wide for high indexes to
  // fit.
  if (index >= 0) triggers_ |= uint64_t{1} << index;
}

void Animator::ResetTrigger(std::string_view trigger) {
  int index = TriggerOf(trigger);
  if (index >= 0) triggers_ &= ~(uint64_t{1} << index);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  int index = controller_ ? controller_->TriggerIndex(trigger) : -1;
  return index >= 0 && (triggers_ >> index & 1u);
}

// On a disabled animator the choice lasts only until OnEnable, which enters the default state.
void Animator::Play(std::string_view state) {
  int index = controller_ ? controller_->StateIndex(state) : -1;
  if (index < 0) {
    Log::Warningf("Animator on %s has no state %.*s", Owner().Path().c_str(), static_cast<int>(state.size()),
                  state.data());
    return;
  }
  EnterState(index);
}

bool Animator::IsInState(std::string_view state) const { return current_ >= 0 && CurrentStateName() == state; }

const std::string& Animator::CurrentStateName() const {
  if (!controller_ || current_ < 0) return kNoState;
  return controller_->States()[current_].name;
}

float Animator::NormalizedTime() const { return static_cast<float>(ExactNormalizedTime()); }

double Animator::ExactNormalizedTime() const {
  if (!controller_ || current_ < 0) return 0;
  const auto& state = controller_->States()[current_];
  double length = state.clip ? state.clip->Length() : 0;
  // A state without a clip or length counts as unplayed until its first Advance and as finished
  // after it, so an exit time of 1 is met after one step.
  if (length <= 0) return fresh_ ? 0.0 : 1.0;
  return stateTime_ / length;
}

void Animator::EnterState(int index) {
  current_ = index;
  stateTime_ = 0;
  fresh_ = true;
  ++generation_;
  const auto& state = controller_->States()[index];
  ClipBinding& binding = bindings_[index];
  // Binding is kept across visits and redone only when it belongs to another clip or a target has
  // gone.
  if (state.clip && (!binding.IsBoundTo(*state.clip) || !binding.TargetsAlive())) binding.Bind(*state.clip, Owner());
}

// Takes the first due transition in the controller's order, so that order is the priority. Exit
// times count cycles: 2.5 s into a 1 s looping clip reads 2.5, which meets an exit time of 2.
bool Animator::TakeTransition() {
  for (const auto& transition : controller_->Transitions()) {
    if (transition.from != AnimatorController::kAnyState && transition.from != current_) continue;
    // Without a trigger an any-state transition into the current state would fire every frame.
    if (transition.from == AnimatorController::kAnyState && transition.trigger < 0 && transition.to == current_)
      continue;
    uint64_t bit = transition.trigger >= 0 ? uint64_t{1} << transition.trigger : 0;
    if (bit && !(triggers_ & bit)) continue;
    // In double: a time just short of the end would round up to 1 in float and leave before the end events.
    if (transition.exitTime >= 0 && ExactNormalizedTime() < transition.exitTime) continue;
    // Only the trigger of the transition taken is used up. One whose exit time has not come stays
    // set and can fire in a later frame.
    triggers_ &= ~bit;
    EnterState(transition.to);
    return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!controller_ || current_ < 0) return;
  // Transitions left over after the limit wait for a later pass.
  for (int hop = 0; hop < kMaxTransitionsPerFrame && TakeTransition(); ++hop) {
  }
  const auto& state = controller_->States()[current_];
  const double from = stateTime_;
  // A negative speed or frame time holds the playhead still; it does not run backwards. At speed
  // 2, a 0.1 s frame adds 0.2 s.
  const double to = from + std::max(0.0, static_cast<double>(dt) * state.speed);
  stateTime_ = to;
  // Read before fresh_ is cleared: the start time itself counts only in the first step after
  // entry, so an event at 0 is not missed.
  const bool includeFrom = fresh_;
  fresh_ = false;
  if (state.clip) {
    const AnimationClip& clip = *state.clip;
    double length = clip.Length();
    // At 2.3 s, a 1 s clip is sampled at 0.3 when it loops and at its end, 1, when it does not.
    double sampleTime = state.loop && length > 0 ? std::fmod(to, length) : std::min(to, length);
    bindings_[current_].Sample(static_cast<float>(sampleTime));
    if (!clip.Events().empty()) {
      ClipHandle keepAlive = state.clip;  // a handler may replace the controller or destroy us
      bool loop = state.loop;
      Guard guard(*this);
      // A handler may have switched state or destroyed this animator, so nothing of it may be
      // touched after a false result.
      if (!FireClipEvents(*keepAlive, from, to, includeFrom, loop, Owner(), guard)) return;
    }
  }
  // This pass has its own limit, so one Advance can take up to sixteen transitions.
  for (int hop = 0; hop < kMaxTransitionsPerFrame && TakeTransition(); ++hop) {
  }
}

void Animator::OnEnable() {
  if (controller_) EnterState(controller_->DefaultState());
  if (!system_) {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Add(*this);
    else Log::Warningf("Animator on %s: the engine has no AnimationSystem; it will not advance",
                       Owner().Path().c_str());
  }
}

void Animator::OnDisable() {
  if (system_) system_->Remove(*this);
}

}  // namespace engine
