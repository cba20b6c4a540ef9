/*
 * Keeps one list of callbacks and runs them in the order they were added. An entry is either a
 * plain function or a method name with its target and an optional fixed argument, and the byName
 * flag tells Invoke which kind it holds.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine::ui {

void UiEvent::AddListener(std::function<void(const engine::MethodArg&)> function) {
  Listener listener;
  listener.function = std::move(function);
  listeners_.push_back(std::move(listener));
}

void UiEvent::AddListener(std::function<void()> function) {
  // The wrapper drops the event's value, so both kinds of function are stored with one signature.
  AddListener([function = std::move(function)](const engine::MethodArg&) { function(); });
}

void UiEvent::AddMethod(engine::Component* target, std::string method, engine::MethodArg argument) {
  Listener listener;
  listener.target = target;
  listener.method = std::move(method);
  listener.argument = std::move(argument);
  listener.byName = true;
  listeners_.push_back(std::move(listener));
}

void UiEvent::Invoke(const engine::MethodArg& value) const {
  // Listeners may add or remove listeners: walk a count fixed at the start.
  const size_t count = listeners_.size();
  for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
    const Listener& listener = listeners_[i];
    if (listener.byName) {
      engine::Component* target = listener.target.Get();
      // A target that no longer exists costs only its own entry: the walk goes on to the next
      // listener.
      if (!target) {
        engine::Log::Warningf("UI event: the target of '%s' is gone", listener.method.c_str());
        continue;
      }
      // A call by name is guarded where it is made.
      target->CallMethod(listener.method, listener.argument.IsEmpty() ? value : listener.argument);
    } else if (listener.function) {
      engine::GuardedCall(engine::CallbackKind::UiEvent, nullptr, "", [&] { listener.function(value); });
    }
  }
}

}  // namespace engine::ui
