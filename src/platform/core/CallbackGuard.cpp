/*
 * Turns an exception in flight into one log line. GuardedCall catches whatever the callback throws
 * and calls LogCallbackFailure from its catch block, which rethrows the exception to read its
 * text, then adds the callback's kind, class, method and object as far as they are known.
 */
#include "platform/core/CallbackGuard.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

const char* CallbackKindName(CallbackKind kind) {
  switch (kind) {
    case CallbackKind::Hook: return "hook";
    case CallbackKind::DelayedCall: return "delayed call";
    case CallbackKind::Routine: return "routine";
    case CallbackKind::RoutineWait: return "routine wait";
    case CallbackKind::Message: return "message";
    case CallbackKind::MethodCall: return "call by name";
    case CallbackKind::ClipEvent: return "animation event";
    case CallbackKind::Contact: return "contact";
    case CallbackKind::UiEvent: return "interface event";
    case CallbackKind::Pointer: return "pointer handler";
    case CallbackKind::WindowEvent: return "window event";
    case CallbackKind::FocusListener: return "focus listener";
    case CallbackKind::SceneBuild: return "scene builder";
  }
  // Reached only by a value outside the enum; having no default case lets compilers warn about a
  // kind without a name.
  return "callback";
}

void LogCallbackFailure(CallbackKind kind, const Component* component, std::string_view method,
                        const GameObject* object) noexcept {
  try {
    std::string what;
    try {
      // Rethrows the exception being handled; with none in flight this would end the program.
      throw;
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
      what = "an exception that is not a std::exception";
    }
    // An object passed in wins over the component's owner.
    if (!object && component) object = component->OwnerOrNull();
    // "<kind> <Class>.<method> failed on <path>: <what>"; parts that are not known are left out.
    std::string line = CallbackKindName(kind);
    std::string name = component ? component->TypeName() : "";
    // The dot needs both parts: class Door and method Awake give "hook Door.Awake failed", a
    // method alone gives "hook Awake failed".
    if (!name.empty() && !method.empty()) name += '.';
    name += method;
    if (!name.empty()) line += ' ' + name;
    line += " failed";
    if (object) line += " on " + object->Path();
    line += ": " + what;
    Log::Error(line);
  } catch (...) {
    // Out of memory while logging: nothing more can be said, and the engine still goes on.
  }
}

}  // namespace engine
