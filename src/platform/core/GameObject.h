#pragma once
// A node of the scene: name, layer, active flags, ordered children, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Path from the root, "Root/Child/Grandchild": for log lines and tests.
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  GameObject* Parent() const { return parent_; }
  // Moves the object under another parent (nullptr: the scene roots); keepWorld keeps its world pose.
  void SetParentObject(GameObject* parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  // Room for children that come and go during play (a pooled effect parked under a pick-up), so
  // that taking one in never allocates in a frame. Copies keep the room of their original.
  void ReserveChildren(size_t count) { children_.reserve(count); }
  GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A direct child by name, or a path of names separated by "/".
  GameObject* Find(std::string_view path) const;
  // The first descendant with the name, depth-first pre-order; the object itself is not a candidate.
  GameObject* FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsDescendantOf(const GameObject& ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyQueued_) return typed;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyQueued_) out.push_back(typed);
    for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Calls the named method on every component of this object that binds it.
  // Returns false (and logs) when none does and a receiver is required.
  bool SendMessage(std::string_view method, const MethodArg& arg = {}, bool requireReceiver = false);

  bool IsPersistent() const { return persistent_; }
  bool IsDestroyQueued() const { return destroyQueued_; }

 private:
  friend class Engine;
  friend class Transform;
  void AttachComponent(std::unique_ptr<Component> component);
  // Recomputes active-in-hierarchy below this object and runs the enable and disable hooks.
  void RefreshActive(bool parentActive);

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool destroyQueued_ = false;
  bool inScene_ = false;  // attached under a scene root list (not a loose template)
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
