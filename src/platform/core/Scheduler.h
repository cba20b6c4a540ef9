#pragma once
// Delayed named calls: run a bound method of a component after a delay, once or repeating.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;

class Scheduler {
 public:
  // Room for the calls a scene keeps in flight (every lamp and timer of the track pool), so that
  // scheduling during play does not grow the lists.
  static constexpr size_t kReservedCalls = 1024;
  Scheduler() {
    calls_.reserve(kReservedCalls);
    due_.reserve(kReservedCalls);
  }

  void Schedule(Component& target, const MethodTable::Entry& method, double due, float period, bool repeating);
  void Cancel(const Component& target);
  void Cancel(const Component& target, std::string_view method);
  bool IsPending(const Component& target) const;
  bool IsPending(const Component& target, std::string_view method) const;
  // Runs every call due at `now`, earliest first; calls scheduled meanwhile wait for the next frame.
  void RunDue(double now);
  size_t PendingCount() const;
  // Moves every pending call by `seconds`, as the clock it is due on is moved (a replay's start).
  void ShiftDue(double seconds);

 private:
  struct Call {
    Ref<Component> target;
    const Component* targetKey;  // compared without touching the target
    const MethodTable::Entry* method;
    double due;
    float period;
    bool repeating;
    bool alive;
    uint64_t sequence;
  };
  std::vector<Call> calls_;
  std::vector<size_t> due_;  // scratch, kept to avoid allocating each frame
  uint64_t nextSequence_ = 0;
  bool running_ = false;
};

}  // namespace engine
