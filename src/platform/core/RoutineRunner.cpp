/*
 * Drives coroutines from a list of entries. Start runs a new one at once up to its first wait; the
 * awaitables write that wait into the coroutine's promise, and ResumeDue later tests it against
 * the clocks and resumes what is ready. Stopping a routine marks its entry dead but leaves it in
 * the list until the end of ResumeDue, so indexes hold while routines run. The current handle and
 * owner tell nested calls who is running.
 */
#include "platform/core/RoutineRunner.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  for (Entry& entry : entries_)
    if (entry.handle) entry.handle.destroy();
}

RoutineId RoutineRunner::Start(Component& owner, Routine::Handle handle) {
  if (!handle) return 0;
  // The list takes over the coroutine frame here. Ids start at 1, which leaves 0 free to mean
  // "nothing running".
  entries_.push_back({nextId_++, Ref<Component>(&owner), &owner, handle, true});
  RoutineId id = entries_.back().id;
  // Resume by id: a routine that starts routines may grow the list while it runs.
  size_t index = entries_.size() - 1;
  // Also 0 when the routine failed or was stopped during this first run.
  if (!Resume(entries_[index])) return 0;
  return id;
}

bool RoutineRunner::Resume(Entry& entry) {
  // Saved and restored because resumes nest: a routine that starts another is itself still being
  // resumed.
  Routine::Handle previous = current_;
  const Component* previousOwner = currentOwner_;
  current_ = entry.handle;
  currentOwner_ = entry.ownerKey;
  // Drops the previous wait. If nothing records a new one, the kind stays None and the routine is
  // due on the next pass.
  entry.handle.promise().wait = {};
  Routine::Handle handle = entry.handle;
  RoutineId id = entry.id;
  handle.resume();  // may append to entries_, so `entry` is not used after this
  current_ = previous;
  currentOwner_ = previousOwner;
  // Looked up again by id, since the run may have reallocated the list.
  auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (found == entries_.end()) return false;
  // Stopped during its own run: the frame is kept for now, and the sweep in ResumeDue destroys it.
  if (!found->alive) return false;
  if (handle.done()) {
    if (auto error = handle.promise().exception) {
      // Rethrown inside the guard, so a failure in a coroutine body goes through the same path as
      // one in a plain callback.
      GuardedCall(CallbackKind::Routine, found->owner.Get(), "", [&] { std::rethrow_exception(error); });
    }
    Destroy(*found);
    return false;
  }
  return true;
}

void RoutineRunner::Destroy(Entry& entry) {
  entry.alive = false;
  if (entry.handle) entry.handle.destroy();
  entry.handle = {};
}

void RoutineRunner::Stop(RoutineId id) {
  for (Entry& entry : entries_)
    if (entry.id == id && entry.alive) {
      // A coroutine may be destroyed only while suspended, so the one now running is just marked.
      if (entry.handle == current_) {
        entry.alive = false;  // destroyed once it suspends
      } else {
        Destroy(entry);
      }
    }
}

void RoutineRunner::StopOwner(const Component& owner) {
  for (Entry& entry : entries_)
    if (entry.ownerKey == &owner && entry.alive) {
      if (entry.handle == current_) {
        entry.alive = false;
      } else {
        Destroy(entry);
      }
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  for (const Entry& entry : entries_)
    if (entry.id == id) return entry.alive;
  return false;
}

size_t RoutineRunner::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

bool RoutineRunner::Ready(const Entry& entry, const TimeState& time) const {
  const RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::Seconds: return time.time >= wait.until;
    case RoutineWait::Kind::RealSeconds: return time.unscaledTime >= wait.until;
    // Strictly greater: a wait asked for in frame 10 is over in frame 11, even if this is tested
    // again within frame 10.
    case RoutineWait::Kind::NextFrame: return time.frameCount > wait.frame;
    case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    // An id that is 0, finished or already erased counts as ended, so the parent goes on.
    case RoutineWait::Kind::Child: return !IsRunning(wait.child);
  }
  return true;
}

void RoutineRunner::ResumeDue(const TimeState& time) {
  if (resuming_ || entries_.empty()) return;
  RunningFlag resuming(resuming_);
  // Fixed before the loop: routines started during this pass have already run to their first wait
  // and are not tested until the next one.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.alive) continue;
    if (!entry.owner) {
      Destroy(entry);
      continue;
    }
    // A routine stopped while it ran is finished off here.
    if (!entry.handle) continue;
    bool ready = false;
    // The predicate of an Until wait is caller code and may throw; the routine is then dropped
    // instead of being tested every frame.
    if (!GuardedCall(CallbackKind::RoutineWait, entry.owner.Get(), "",
                     [&] { ready = Ready(entry, time); })) {
      Destroy(entry);
      continue;
    }
    // Indexed afresh, because the predicate may have started routines and moved the entries.
    if (ready) Resume(entries_[i]);
  }
  // Must come before the erase: a coroutine handle does not own its frame, so erasing an entry
  // alone would leak it.
  for (Entry& entry : entries_)
    if (!entry.alive && entry.handle) Destroy(entry);
  std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

// ---- awaitables and Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) {
  RoutineRunner& runner = Engine::Get().Routines();
  const Component* owner = runner.CurrentOwner();
  RoutineId child = 0;
  // Release hands the frame to the runner; otherwise this Routine's destructor would destroy it as
  // well. A child that ends at once returns 0, and the parent resumes on a later pass.
  if (owner) child = runner.Start(const_cast<Component&>(*owner), Release());
  parent.promise().wait.kind = RoutineWait::Kind::Child;
  parent.promise().wait.child = child;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::Seconds;
  h.promise().wait.until = Engine::Get().Time().time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::RealSeconds;
  h.promise().wait.until = Engine::Get().Time().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::NextFrame;
  h.promise().wait.frame = Engine::Get().Time().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait.kind = RoutineWait::Kind::Until;
  h.promise().wait.predicate = predicate;
}

void RoutineRunner::ShiftWaits(double scaledSeconds, double unscaledSeconds, int64_t frames) {
  for (Entry& entry : entries_) {
    if (!entry.alive || !entry.handle) continue;
    RoutineWait& wait = entry.handle.promise().wait;
    // With 1.5 s left at time 10, until is 11.5; moving the clock by -10 makes it 1.5, still 1.5 s
    // away. Until and Child waits hold no clock value.
    if (wait.kind == RoutineWait::Kind::Seconds) wait.until += scaledSeconds;
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += unscaledSeconds;
    if (wait.kind == RoutineWait::Kind::NextFrame) wait.frame += frames;
  }
}

}  // namespace engine
