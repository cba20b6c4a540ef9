/*
 * Keeps the object tree and the components on each node, and keeps a node's effective active state
 * in step with its ancestors. Ownership runs downwards through lists of unique_ptr, with parent_
 * as a plain back pointer; scene objects without a parent sit in the engine's roots_. SetActive
 * and SetParentObject end in RefreshActive, which walks down the tree, wakes components and tells
 * the engine which ones went on or off. AttachComponent does the same for one component added
 * later. Hooks run in the middle of this work and may change the object, so its state is read
 * again after them.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children go before components, so a child's component never outlives a parent's it may point at.
  children_.clear();
  components_.clear();
  MarkDead();
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside the scene only the flag is recorded; no hook runs.
  if (!inScene_) return;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool nowActive = parentActive && activeSelf_ && !destroyQueued_;
  // An unchanged result ends the walk here, since the children's state depends on the parent only
  // through this value. A child switched off by itself therefore stops the walk at that child.
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  Engine* engine = Engine::TryGet();
  // Components and children may be added by the hooks below: walk by index.
  if (nowActive) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (component.destroyQueued_) continue;
      // Awake runs once in a component's life, at its first activation; later activations only
      // report it as enabled. The flag is set before the call, so a nested refresh from inside
      // Awake does not run it again.
      if (!component.awoken_) {
        component.awoken_ = true;
        Engine::CallHook(component, &Component::Awake, "Awake");
      }
      // Awake may have deactivated us again.
      if (!activeInHierarchy_) return;
      if (component.enabled_ && engine) engine->OnComponentEnabled(component);
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (engine) {
        engine->OnComponentDisabled(component);
        engine->Routines().StopOwner(component);
      }
    }
  }
  // Passes the field as it stands now, not nowActive, so a change made by a hook meanwhile is what
  // the children see.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    // For "Body/Arm" the first round looks for "Body" and leaves "Arm"; the second has no slash,
    // takes all of "Arm" and leaves nothing. Only the first child with a matching name is
    // followed, so a second "Body" is not tried when the first has no "Arm".
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == segment) {
        next = child.get();
        break;
      }
    current = next;
  }
  // An empty path leaves current at this object, which counts as not found.
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    // A child is tested before its own subtree, and that subtree before the next sibling, so a
    // deep match under the first child wins over a direct second child.
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int GameObject::SiblingIndex() const {
  if (!parent_) {
    Engine* engine = Engine::TryGet();
    if (!engine) return 0;
    const auto& roots = engine->Roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return static_cast<int>(i);
    return 0;
  }
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (Engine* engine = Engine::TryGet()) {
    list = &engine->roots_;
  }
  if (!list) return;
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  std::unique_ptr<GameObject> self = std::move((*list)[static_cast<size_t>(from)]);
  list->erase(list->begin() + from);
  // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D leaves
  // B, C, D, and inserting at 2 gives B, C, A, D.
  list->insert(list->begin() + to, std::move(self));
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void GameObject::SetParentObject(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A parent owns its children, so a loop would cut the branch off from the scene and make it own
  // itself.
  if (parent == this || (parent && parent->IsDescendantOf(*this))) {
    Log::Errorf("cannot put %s under its own descendant", Path().c_str());
    return;
  }
  Engine* engine = Engine::TryGet();
  ENGINE_FAIL_COND_MSG(!engine, "re-parenting needs an engine");
  // The world pose is taken while the old parent is still linked; keepWorld turns it into local
  // values under the new one.
  Vector3 worldPosition = transform_.Position();
  Quaternion worldRotation = transform_.Rotation();
  Vector3 worldScale = transform_.LossyScale();

  std::vector<std::unique_ptr<GameObject>>& from = parent_ ? parent_->children_ : engine->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  ENGINE_FAIL_COND_MSG(it == from.end(), "object is not where its parent says");
  // Ownership must leave the list before the erase, or erasing the slot would destroy this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  std::vector<std::unique_ptr<GameObject>>& to = parent ? parent->children_ : engine->roots_;
  to.push_back(std::move(self));
  parent_ = parent;

  if (keepWorld) {
    if (parent) {
      Vector3 parentScale = parent->transform_.LossyScale();
      Vector3 localScale = worldScale;
      // A world scale of 3 under a parent scale of 2 becomes a local 1.5. An axis where the
      // parent's scale is 0 cannot be divided and keeps the world value.
      for (int axis = 0; axis < 3; ++axis)
        if (parentScale[axis] != 0) localScale[axis] = worldScale[axis] / parentScale[axis];
      transform_.localScale_ = localScale;
      transform_.localRotation_ = glm::normalize(glm::inverse(parent->transform_.Rotation()) * worldRotation);
      transform_.localPosition_ = parent->transform_.InverseTransformPoint(worldPosition);
    } else {
      transform_.localScale_ = worldScale;
      transform_.localRotation_ = worldRotation;
      transform_.localPosition_ = worldPosition;
    }
  }
  transform_.worldDirty_ = false;  // force the walk below to reach every child
  transform_.MarkWorldDirty();
  if (inScene_) RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  // The owner is set before Awake can run. The reference stays valid if a hook adds components,
  // because the list may move its pointers but not the components themselves.
  added.owner_ = this;
  components_.push_back(std::move(component));
  // On an inactive object Awake waits for RefreshActive.
  if (!activeInHierarchy_) return;
  added.awoken_ = true;
  Engine::CallHook(added, &Component::Awake, "Awake");
  if (activeInHierarchy_ && added.enabled_) {
    if (Engine* engine = Engine::TryGet()) engine->OnComponentEnabled(added);
  }
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg, bool requireReceiver) {
  bool received = false;
  // A receiver may destroy this object on the spot: stop as soon as it is gone.
  Ref<GameObject> self(this);
  for (size_t i = 0; self && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.destroyQueued_) continue;
    const MethodTable::Entry* entry = component.Methods().Find(method);
    if (!entry) continue;
    // Recorded before the call, in a local, so the answer holds even if the receiver destroys this
    // object.
    received = true;
    GuardedCall(CallbackKind::Message, &component, method, [&] { entry->call(component, arg); });
  }
  if (!received && requireReceiver && self)
    Log::Errorf("%s has no receiver for %.*s", Path().c_str(), static_cast<int>(method.size()), method.data());
  return received;
}

}  // namespace engine
