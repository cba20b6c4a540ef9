#pragma once
// The one guard at every place the engine calls game code (hooks, delayed calls, routines, messages,
// clip events, contacts, interface events): whatever the callback throws, a std::exception or
// anything else, is logged with the kind of callback, the class and method and the object's path,
// and the engine goes on.
#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class Component;
class GameObject;

enum class CallbackKind {
  Hook,            // a component's Awake, Start, per-step, per-frame, enable, disable, destroy
  DelayedCall,     // Invoke and InvokeRepeating
  Routine,         // a resumed routine
  RoutineWait,     // a routine's wait condition
  Message,         // SendMessage
  MethodCall,      // a call by name (button bindings and interface events by name)
  ClipEvent,       // an animation event
  Contact,         // trigger and collision enter, stay and exit
  UiEvent,         // a function listening to an interface event (a button's click ...)
  Pointer,         // a press, click or drag handler
  WindowEvent,     // the window's event sink
  FocusListener,   // a window focus listener
  SceneBuild,      // a scene's builder
};

const char* CallbackKindName(CallbackKind kind);

// Logs the exception in flight; call only from inside a catch block. The component gives the class
// name and, unless object is given, the path.
void LogCallbackFailure(CallbackKind kind, const Component* component, std::string_view method,
                        const GameObject* object = nullptr) noexcept;

// Runs call(); false when it threw (the failure is logged).
template <class Call>
bool GuardedCall(CallbackKind kind, const Component* component, std::string_view method, Call&& call,
                 const GameObject* object = nullptr) noexcept {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    LogCallbackFailure(kind, component, method, object);
    return false;
  }
}

// Sets a running flag for the length of a scope; it is cleared however the scope is left.
class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace engine
