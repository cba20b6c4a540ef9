/*
 * Holds one observer for each of three events in function-local statics, which exist from their
 * first use whatever the start-up order. Setting one replaces the one before, and an empty
 * function removes it.
 */
#include "state/replay/RunTap.h"

namespace game::replay {

namespace {
RunActionObserver& Observer() {
  static RunActionObserver observer;
  return observer;
}
std::function<void()>& StartObserver() {
  static std::function<void()> observer;
  return observer;
}
std::function<void()>& ResetObserver() {
  static std::function<void()> observer;
  return observer;
}
}  // namespace

void SetRunResetObserver(std::function<void()> observer) { ResetObserver() = std::move(observer); }

void NoteRunReset() {
  if (const auto& observer = ResetObserver()) observer();
}

void SetRunStartObserver(std::function<void()> observer) { StartObserver() = std::move(observer); }

void NoteRunStart() {
  if (const auto& observer = StartObserver()) observer();
}

void SetRunActionObserver(RunActionObserver observer) { Observer() = std::move(observer); }

bool PassRunAction(RunAction action, bool extend) {
  const RunActionObserver& observer = Observer();
  // Without an observer the action passes; otherwise the observer's answer decides, and false
  // holds it back.
  return !observer || observer(action, extend);
}

}  // namespace game::replay
