#pragma once
// A component: behaviour attached to a GameObject, called by the engine through its hooks.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Which per-step or per-frame hooks a class overrides; the engine calls only those.
enum HookBits : uint32_t {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

class Component : public Object {
 public:
  Component() = default;
  // Copies carry the field values but none of the engine's bookkeeping.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  GameObject& Owner() const { return *owner_; }
  // Null only before the component is attached (for logs that must not assume an owner).
  GameObject* OwnerOrNull() const { return owner_; }
  Transform& GetTransform() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Hooks. Start runs before the first per-step or per-frame call.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // Delayed named calls, in scaled engine time. They survive deactivation and die with the component.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;
  // Calls a bound method now; false (with a log line) when the class has no such method.
  bool CallMethod(std::string_view method, const MethodArg& arg = {});

  // Resumable routines; they stop when the object is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Filled in by ENGINE_COMPONENT.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  virtual const MethodTable& Methods() const = 0;
  virtual const char* TypeName() const = 0;
  virtual uint32_t HookMask() const = 0;
  // Lists the Ref fields, so that a copy of a tree re-points those that aim inside the tree.
  virtual void VisitRefs(RefVisitor&) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyQueued_ = false;
  bool startQueued_ = false;
  uint32_t hookMask_ = 0;       // HookMask(), cached while registered for updates
  int updateSlot_ = -1;         // index in the engine's list of updating components
};

// The per-step and per-frame hooks that T overrides (directly or through a base other than Component).
template <class T>
constexpr uint32_t HookMaskFor() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  return mask;
}

}  // namespace engine

// Put in the public part of every concrete component class.
#define ENGINE_COMPONENT(ClassName)                                                                       \
 public:                                                                                                   \
  std::unique_ptr<::engine::Component> CloneComponent() const override {                                  \
    return std::make_unique<ClassName>(*this);                                                             \
  }                                                                                                        \
  const ::engine::MethodTable& Methods() const override { return ::engine::MethodTableOf<ClassName>(); } \
  const char* TypeName() const override { return #ClassName; }                                            \
  uint32_t HookMask() const override { return ::engine::HookMaskFor<ClassName>(); }
