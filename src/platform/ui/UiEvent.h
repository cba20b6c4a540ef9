#pragma once
// What a widget calls when something happens to it (a click, a new value): methods bound by name on
// a target component (the class's method table, with an optional fixed argument, or the event's own
// value when none is fixed), or plain functions. A throwing listener is logged and the rest still run.
// The widget that owns an event lists it in its VisitRefs, so a copied widget calls the copies of
// the components its listeners aim at inside the copied tree (a row button calls its own row).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"

namespace engine::ui {

class UiEvent {
 public:
  void AddListener(std::function<void(const engine::MethodArg&)> function);
  void AddListener(std::function<void()> function);
  // target.method(argument); an empty argument passes the event's value instead.
  void AddMethod(engine::Component* target, std::string method, engine::MethodArg argument = {});
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }
  // Re-points the targets of listeners bound by name (for copies of the owning widget).
  void VisitRefs(engine::RefVisitor& visitor) {
    for (Listener& listener : listeners_) visitor(listener.target);
  }
  // Calls every listener; `value` is the event's own value (a slider's number, a field's text).
  void Invoke(const engine::MethodArg& value = {}) const;

 private:
  struct Listener {
    std::function<void(const engine::MethodArg&)> function;
    engine::Ref<engine::Component> target;
    std::string method;
    engine::MethodArg argument;
    bool byName = false;
  };
  std::vector<Listener> listeners_;
};

}  // namespace engine::ui
