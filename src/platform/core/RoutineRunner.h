#pragma once
// Owns the suspended routines and resumes those whose wait is over.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace engine {

class Component;

class RoutineRunner {
 public:
  ~RoutineRunner();
  // Runs the routine up to its first wait; returns 0 when it finished at once.
  RoutineId Start(Component& owner, Routine::Handle handle);
  void Stop(RoutineId id);
  void StopOwner(const Component& owner);
  bool IsRunning(RoutineId id) const;
  void ResumeDue(const TimeState& time);
  size_t Count() const;
  // Moves every wait by the clocks' moves (scaled, unscaled seconds and frames), as the engine's
  // clock is moved.
  void ShiftWaits(double scaledSeconds, double unscaledSeconds, int64_t frames);
  // The routine being resumed right now (its awaitables record their waits in it).
  Routine::Handle Current() const { return current_; }
  const Component* CurrentOwner() const { return currentOwner_; }

 private:
  struct Entry {
    RoutineId id;
    Ref<Component> owner;
    const Component* ownerKey;
    Routine::Handle handle;
    bool alive;
  };
  bool Ready(const Entry& entry, const TimeState& time) const;
  // Resumes one routine; false once it has finished (or failed) and was destroyed.
  bool Resume(Entry& entry);
  void Destroy(Entry& entry);

  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  Routine::Handle current_;
  const Component* currentOwner_ = nullptr;
  bool resuming_ = false;
};

}  // namespace engine
