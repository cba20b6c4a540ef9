/*
 * Passes a component's requests on to the engine that runs it. Enabling reaches the engine's
 * enable and disable bookkeeping, named calls are looked up in the class's method table and then
 * run now or handed to the scheduler, and routines go to the routine runner. Apart from the
 * enabled flag nothing is stored here, so pending calls and routines are found again by component,
 * method name or id.
 */
#include "platform/core/Component.h"


#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

// An inactive owner or a queued destroy means only the flag changes and no hook runs.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->ActiveInHierarchy() || destroyQueued_) return;
  Engine* engine = Engine::TryGet();
  if (!engine) return;
  if (enabled) {
    engine->OnComponentEnabled(*this);
  } else {
    engine->OnComponentDisabled(*this);
  }
}

void Component::Invoke(std::string_view method, float delay) {
  const MethodTable::Entry* entry = Methods().Find(method);
  if (!entry) {
    Log::Errorf("%s has no method %.*s to call later", TypeName(), static_cast<int>(method.size()), method.data());
    return;
  }
  Engine& engine = Engine::Get();
  // Due times are absolute scaled times: a delay of 2.5 asked for at time 10 falls due at 12.5.
  engine.Calls().Schedule(*this, *entry, engine.Time().time + delay, 0, false);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
  const MethodTable::Entry* entry = Methods().Find(method);
  if (!entry) {
    Log::Errorf("%s has no method %.*s to repeat", TypeName(), static_cast<int>(method.size()), method.data());
    return;
  }
  Engine& engine = Engine::Get();
  engine.Calls().Schedule(*this, *entry, engine.Time().time + delay, period, true);
}

void Component::CancelInvoke() { Engine::Get().Calls().Cancel(*this); }
void Component::CancelInvoke(std::string_view method) { Engine::Get().Calls().Cancel(*this, method); }
bool Component::IsInvoking() const { return Engine::Get().Calls().IsPending(*this); }
bool Component::IsInvoking(std::string_view method) const { return Engine::Get().Calls().IsPending(*this, method); }

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
  const MethodTable::Entry* entry = Methods().Find(method);
  if (!entry) {
    Log::Errorf("%s has no method %.*s", TypeName(), static_cast<int>(method.size()), method.data());
    return false;
  }
  // The guard gets the table entry's own name, not the caller's view.
  GuardedCall(CallbackKind::MethodCall, this, entry->name, [&] { entry->call(*this, arg); });
  return true;
}

RoutineId Component::StartRoutine(Routine routine) {
  // Refused while inactive; the returned 0 stands for no routine.
  if (!owner_ || !owner_->ActiveInHierarchy()) {
    Log::Errorf("%s on %s cannot start a routine while inactive", TypeName(), owner_ ? owner_->Path().c_str() : "?");
    return 0;
  }
  return Engine::Get().Routines().Start(*this, routine.Release());
}

void Component::StopRoutine(RoutineId id) { Engine::Get().Routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Get().Routines().StopOwner(*this); }

}  // namespace engine
