/*
 * Keeps delayed calls in a flat list and runs those whose time has come. RunDue collects the
 * indexes of due calls, sorts them and invokes each through the guard. Cancelling only clears a
 * flag, and entries are erased after the loop, so the collected indexes stay valid while called
 * methods schedule or cancel.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void Scheduler::Schedule(Component& target, const MethodTable::Entry& method, double due, float period,
                         bool repeating) {
  calls_.push_back({Ref<Component>(&target), &target, &method, due, period, repeating, true, nextSequence_++});
}

void Scheduler::Cancel(const Component& target) {
  for (Call& call : calls_)
    if (call.targetKey == &target) call.alive = false;
}

void Scheduler::Cancel(const Component& target, std::string_view method) {
  for (Call& call : calls_)
    if (call.targetKey == &target && call.method->name == method) call.alive = false;
}

bool Scheduler::IsPending(const Component& target) const {
  for (const Call& call : calls_)
    if (call.alive && call.targetKey == &target && call.target) return true;
  return false;
}

bool Scheduler::IsPending(const Component& target, std::string_view method) const {
  for (const Call& call : calls_)
    if (call.alive && call.targetKey == &target && call.method->name == method && call.target) return true;
  return false;
}

size_t Scheduler::PendingCount() const {
  size_t count = 0;
  for (const Call& call : calls_) count += call.alive && call.target ? 1 : 0;
  return count;
}

void Scheduler::RunDue(double now) {
  // A called method that gets back here returns at once, as the outer run is still using due_.
  if (running_) return;
  RunningFlag running(running_);
  due_.clear();
  for (size_t i = 0; i < calls_.size(); ++i)
    if (calls_[i].alive && calls_[i].due <= now) due_.push_back(i);
  std::sort(due_.begin(), due_.end(), [this](size_t a, size_t b) {
    const Call& x = calls_[a];
    const Call& y = calls_[b];
    // Equal times run in the order they were scheduled, which std::sort alone would not keep.
    return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
  });
  for (size_t index : due_) {
    // Re-read by index: earlier calls may have appended (reallocating) or cancelled.
    if (!calls_[index].alive) continue;
    Component* target = calls_[index].target.Get();
    const MethodTable::Entry* method = calls_[index].method;
    if (!target) {
      calls_[index].alive = false;
      continue;
    }
    if (calls_[index].repeating) {
      // Counts from the old due time, so lateness does not add up: due 2.0, period 0.5, run at
      // 2.1, next due 2.5. The floor keeps a zero period moving forward.
      calls_[index].due += std::max(calls_[index].period, 0.0001f);
    } else {
      // Cleared before the call, so the method no longer sees itself as pending and may schedule
      // itself again.
      calls_[index].alive = false;
    }
    GuardedCall(CallbackKind::DelayedCall, target, method->name, [&] { method->call(*target, {}); });
  }
  std::erase_if(calls_, [](const Call& call) { return !call.alive || !call.target; });
}

void Scheduler::ShiftDue(double seconds) {
  for (Call& call : calls_) call.due += seconds;
}

}  // namespace engine
