/*
 * Drives the game frame by frame and owns its objects, systems and clocks. Step advances the
 * clocks, then calls systems and component hooks in a fixed order, and leaves queued destroys and
 * scene loads to the end, when no hook walk is in progress. Components enter the update list and
 * the start queue when enabled, and leave the list when disabled or destroyed. Hooks can change
 * these lists while they are being walked, so removed entries are nulled first and compacted
 * later, and queues are walked by index or swapped out.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Log.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Settings.h"

namespace engine {

namespace {
Engine* gEngine = nullptr;
constexpr size_t kMaxLayers = 32;
}  // namespace

// The second generator gets a different seed from the same input, so both are repeatable for a
// given seed but do not produce the same sequence.
Engine::Engine(EngineServices services)
    : services_(services), random_(services.seed), cosmeticRandom_(services.seed ^ 0x5bd1e9955bd1e995ull) {
  ENGINE_FAIL_COND_MSG(gEngine != nullptr, "a second engine was created while one exists");
  gEngine = this;
  layers_.push_back("Default");
  updaters_.reserve(1024);
  pendingStarts_.reserve(256);
  startsScratch_.reserve(256);
}

// Roots go from the back until none is left, which also covers roots that a destroy hook creates.
// The global pointer is cleared last, so hooks and system destructors can still reach the engine.
Engine::~Engine() {
  // Run the disable and destroy hooks while the systems they unregister from still exist.
  while (!roots_.empty()) DestroyNow(roots_.back().get());
  templateRoot_ = nullptr;
  // Emptied before the systems are freed, so a lookup by type from a system's destructor gives
  // null instead of a dangling pointer. The systems then go in reverse order of adding.
  systemsByType_.clear();
  while (!systems_.empty()) systems_.pop_back();
  if (gEngine == this) gEngine = nullptr;
}

// Needs a live engine, since the pointer is not checked; code that may run without one uses
// TryGet.
Engine& Engine::Get() { return *gEngine; }
Engine* Engine::TryGet() { return gEngine; }

const Settings& Engine::GetSettings() const {
  static const Settings kDefaults;
  return services_.settings ? *services_.settings : kDefaults;
}

// ---------------------------------------------------------------- the frame

void Engine::Step(float dt) {
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  // Only the scaled clock is capped. With a maximum of 0.1 and a time scale of 0.5, a dt of 0.5
  // adds 0.05 scaled seconds but 0.5 unscaled ones. A negative time scale counts as 0, so scaled
  // time never runs backwards here.
  float scaled = std::min(dt, time_.maximumDeltaTime) * std::max(time_.timeScale, 0.0f);
  time_.deltaTime = scaled;
  // Each frame moves the average a fifth of the way: from 0.02, a frame of 0.04 gives 0.024. The
  // first frame has no history and sets it directly.
  time_.smoothDeltaTime = time_.frameCount == 0 ? scaled : time_.smoothDeltaTime * 0.8f + scaled * 0.2f;
  frameTime_ += scaled;
  time_.time = frameTime_;
  ++time_.frameCount;

  for (auto& system : systems_) system->PollInput(*this);
  RunPendingStarts();
  RunFixedSteps();
  // Components enabled during the fixed steps get their Start here, before their first Update.
  RunPendingStarts();
  RunHook(kHookUpdate, &Component::Update, "Update");
  scheduler_.RunDue(time_.time);
  routines_.ResumeDue(time_);
  for (auto& system : systems_) system->Animate(*this, time_.deltaTime);
  RunHook(kHookLateUpdate, &Component::LateUpdate, "LateUpdate");
  for (auto& system : systems_) system->Render(*this);
  for (auto& system : systems_) system->Sound(*this);
  RunDeferredDestroys();
  scenes_.FinishPendingLoad(*this);
  // Destroys and the scene load can leave null entries behind, so the list is packed once more
  // before the next frame.
  CompactUpdaters();
  for (auto& system : systems_) system->EndFrame(*this);
}

// No clock is touched, so due times and owed fixed steps are the same afterwards. Separate passes
// let every held system read input before the first one draws.
void Engine::Hold() {
  for (auto& system : systems_)
    if (system->RunsWhileHeld()) system->PollInput(*this);
  for (auto& system : systems_)
    if (system->RunsWhileHeld()) system->Render(*this);
  for (auto& system : systems_)
    if (system->RunsWhileHeld()) system->EndFrame(*this);
}

Engine::ClockState Engine::ClockNow() const {
  return ClockState{.time = time_.time,
                    .unscaledTime = time_.unscaledTime,
                    .fixedTime = time_.fixedTime,
                    .frameTime = frameTime_,
                    .frameCount = time_.frameCount,
                    .timeScale = time_.timeScale};
}

// The shifts are taken before the clocks are overwritten, and keep the remaining waits unchanged.
// A call due at 12 with frameTime_ at 10, rebased to a frameTime of 100, becomes due at 102, still
// two seconds away.
void Engine::RebaseClock(const ClockState& state) {
  const double scaledShift = state.frameTime - frameTime_;
  const double unscaledShift = state.unscaledTime - time_.unscaledTime;
  const int64_t frameShift = state.frameCount - time_.frameCount;
  scheduler_.ShiftDue(scaledShift);
  routines_.ShiftWaits(scaledShift, unscaledShift, frameShift);
  for (DelayedDestroy& pending : delayedDestroys_) pending.due += scaledShift;
  time_.time = state.time;
  time_.unscaledTime = state.unscaledTime;
  time_.fixedTime = state.fixedTime;
  time_.frameCount = state.frameCount;
  time_.timeScale = state.timeScale;
  frameTime_ = state.frameTime;
}

// Time left over carries into the next frame: with a step of 0.02, fixedTime 0 and frameTime_
// 0.05, steps run at 0.02 and 0.04, and 0.01 stays owed. A step of zero or less would never catch
// up, so it runs nothing.
void Engine::RunFixedSteps() {
  const float step = time_.fixedDeltaTime;
  if (step <= 0) return;
  // The steps owed by the scaled time; the small slack keeps 0.02 + 0.02 + ... from losing a step to rounding.
  while (time_.fixedTime + step <= frameTime_ + 1e-7) {
    time_.fixedTime += step;
    float frameDelta = time_.deltaTime;
    // Within a step the public clock shows the step's own time, so a delay asked for in
    // FixedUpdate counts from there. The frame's values are put back after each step.
    time_.time = time_.fixedTime;
    time_.deltaTime = step;
    time_.inFixedStep = true;
    RunHook(kHookFixedUpdate, &Component::FixedUpdate, "FixedUpdate");
    for (auto& system : systems_) system->PhysicsStep(*this, step);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    time_.time = frameTime_;
  }
}

void Engine::RunHook(uint32_t bit, void (Component::*hook)(), const char* hookName) {
  // Entries added during the walk are not started yet and wait for the next frame.
  for (size_t i = 0; i < updaters_.size(); ++i) {
    // The size and entry are read afresh each time round, because a hook may grow the vector and
    // move its storage, or null an entry further on.
    Component* component = updaters_[i];
    if (!component || !component->started_ || !(component->hookMask_ & bit)) continue;
    CallHook(*component, hook, hookName);
  }
  CompactUpdaters();
}

void Engine::CallHook(Component& component, void (Component::*hook)(), const char* hookName) {
  GuardedCall(CallbackKind::Hook, &component, hookName, [&] { (component.*hook)(); });
}

void Engine::RunPendingStarts() {
  // Starts may enable further components; run until none is waiting.
  while (!pendingStarts_.empty()) {
    // Start may queue more components, which then land in the emptied pending list and not in the
    // one being walked. Swapping also keeps both buffers' capacity.
    startsScratch_.swap(pendingStarts_);
    for (Ref<Component>& ref : startsScratch_) {
      Component* component = ref.Get();
      if (!component) continue;
      component->startQueued_ = false;
      // A component disabled before its turn is skipped without being marked started; enabling it
      // again queues it anew.
      if (component->started_ || !component->enabledCalled_) continue;
      component->started_ = true;
      CallHook(*component, &Component::Start, "Start");
    }
    startsScratch_.clear();
  }
}

// ---------------------------------------------------------------- component bookkeeping

void Engine::OnComponentEnabled(Component& component) {
  // OnEnable and OnDisable strictly alternate through enabledCalled_. It is set before the hook,
  // so that a disable from inside OnEnable is recognised and gets its OnDisable.
  if (component.enabledCalled_ || component.destroyQueued_) return;
  component.enabledCalled_ = true;
  CallHook(component, &Component::OnEnable, "OnEnable");
  // OnEnable may have disabled it again.
  if (!component.enabledCalled_) return;
  component.hookMask_ = component.HookMask();
  // The slot check prevents a second entry when OnEnable turned the component off and on again, as
  // the inner call has already registered it.
  if (component.hookMask_ != 0 && component.updateSlot_ < 0) {
    component.updateSlot_ = static_cast<int>(updaters_.size());
    updaters_.push_back(&component);
  }
  QueueStart(component);
}

void Engine::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  pendingStarts_.emplace_back(&component);
}

void Engine::OnComponentDisabled(Component& component) {
  if (component.updateSlot_ >= 0) {
    // Nulled, not erased, so the indexes of other components and of a running walk stay valid. The
    // list holds raw pointers, so this must happen before the component is freed.
    updaters_[static_cast<size_t>(component.updateSlot_)] = nullptr;
    component.updateSlot_ = -1;
    ++updatersNulls_;
  }
  if (!component.enabledCalled_) return;
  component.enabledCalled_ = false;
  CallHook(component, &Component::OnDisable, "OnDisable");
}

void Engine::OnComponentDestroyed(Component& component) {
  OnComponentDisabled(component);
  routines_.StopOwner(component);
  scheduler_.Cancel(component);
  // A component that never awoke gets no OnDestroy.
  if (component.awoken_) CallHook(component, &Component::OnDestroy, "OnDestroy");
}

// Packs the list in place, keeping its order: [A, null, C] becomes [A, C] and C's slot goes from 2
// to 1. Slots must match positions, since disabling nulls by slot. Must not run inside a hook
// walk, where shifting entries would make the walk skip some.
void Engine::CompactUpdaters() {
  if (updatersNulls_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < updaters_.size(); ++i) {
    Component* component = updaters_[i];
    if (!component) continue;
    component->updateSlot_ = static_cast<int>(out);
    updaters_[out++] = component;
  }
  updaters_.resize(out);
  updatersNulls_ = 0;
}

size_t Engine::UpdatingCount() const { return updaters_.size() - updatersNulls_; }

// Counts inactive objects and the template tree too.
size_t Engine::ObjectCount() const {
  size_t count = 0;
  auto walk = [&count](const GameObject& object, auto& self) -> void {
    ++count;
    for (size_t i = 0; i < object.ChildCount(); ++i) self(*object.GetChild(i), self);
  };
  for (const auto& root : roots_) walk(*root, walk);
  return count;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent, bool active) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  raw->activeSelf_ = active;
  raw->inScene_ = true;
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  // Done after attaching, so the object already has its place in the tree when its active state is
  // worked out. A root counts as having an active parent.
  raw->RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return raw;
}

// Maps each source object and component to its copy, which lets VisitRefs re-point references once
// the whole tree exists. The persistent flag is not carried over.
GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
  std::unordered_map<const Object*, Object*> remap;
  std::vector<Component*> cloned;

  // Build the copy detached, then re-point references, then attach: hooks see a complete tree.
  auto build = [&](const GameObject& source, GameObject* copyParent, auto& self) -> std::unique_ptr<GameObject> {
    auto copy = std::make_unique<GameObject>(source.Name());
    remap[&source] = copy.get();
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->parent_ = copyParent;
    copy->inScene_ = true;
    copy->transform_.SetLocalPose(source.transform_.LocalPosition(), source.transform_.LocalRotation(),
                                  source.transform_.LocalScale());
    for (const auto& component : source.components_) {
      // Components already being destroyed are left out of the copy.
      if (component->destroyQueued_) continue;
      std::unique_ptr<Component> c = component->CloneComponent();
      c->owner_ = copy.get();
      remap[component.get()] = c.get();
      cloned.push_back(c.get());
      copy->components_.push_back(std::move(c));
    }
    copy->children_.reserve(source.children_.capacity());
    for (const auto& child : source.children_) copy->children_.push_back(self(*child, copy.get(), self));
    return copy;
  };
  std::unique_ptr<GameObject> root = build(original, parent, build);
  RefVisitor visitor(remap);
  for (Component* component : cloned) component->VisitRefs(visitor);

  GameObject* raw = root.get();
  if (!parent) {
    // Without a parent the original's world pose becomes the local pose, so the copy appears in
    // the same place even if the original was nested.
    raw->transform_.SetLocalPose(original.transform_.Position(), original.transform_.Rotation(),
                                 original.transform_.LossyScale());
    roots_.push_back(std::move(root));
  } else {
    parent->children_.push_back(std::move(root));
    // Keeps world position and rotation only; scale stays local. Otherwise the local pose is kept
    // and applies relative to the new parent.
    if (keepWorld) {
      raw->transform_.SetPosition(original.transform_.Position());
      raw->transform_.SetRotation(original.transform_.Rotation());
    }
  }
  raw->transform_.worldDirty_ = false;
  raw->transform_.MarkWorldDirty();
  raw->RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return raw;
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    // Not marked as queued yet, so a plain Destroy in the meantime still takes effect. The
    // reference then yields null and the entry is dropped when due.
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  if (object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyQueued_) return;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(object);
}

// Frees the object at once, so the pointer is dead on return. Marking it first makes a Destroy of
// the same object from its own hooks do nothing.
void Engine::DestroyNow(GameObject* object) {
  // Disable and destroy hooks first, deepest objects first, then free the tree.
  object->destroyQueued_ = true;
  object->RefreshActive(false);
  auto runDestroy = [this](GameObject& node, auto& self) -> void {
    for (size_t i = 0; i < node.children_.size(); ++i) self(*node.children_[i], self);
    for (size_t i = 0; i < node.components_.size(); ++i) {
      Component& component = *node.components_[i];
      // Set before the hooks, so that SetEnabled called from them can no longer bring the
      // component back.
      component.destroyQueued_ = true;
      OnComponentDestroyed(component);
    }
  };
  runDestroy(*object, runDestroy);
  if (object == templateRoot_) templateRoot_ = nullptr;
  // Looked up only after the hooks have run, since they may have changed the parent or the lists.
  std::vector<std::unique_ptr<GameObject>>& list = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
  if (it != list.end()) list.erase(it);
}

// Due delayed destroys join the object queue first, then components go, then objects. A component
// destroy queued by an object's hooks waits for the next frame, because its queue has been worked
// through by then.
void Engine::RunDeferredDestroys() {
  if (!delayedDestroys_.empty()) {
    for (DelayedDestroy& delayed : delayedDestroys_)
      if (delayed.due <= time_.time) {
        if (GameObject* object = delayed.object.Get(); object && !object->destroyQueued_) {
          object->destroyQueued_ = true;
          destroyQueue_.emplace_back(object);
        }
        delayed.object.Reset();
      }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  }
  // Walked by index because destroy hooks may append to the queue and move its storage.
  for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
    Component* component = componentDestroyQueue_[i].Get();
    if (!component) continue;
    GameObject& owner = component->Owner();
    component->destroyQueued_ = true;
    OnComponentDestroyed(*component);
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
  }
  componentDestroyQueue_.clear();
  // Destroy hooks may queue more destroys; they run in this same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* object = destroyQueue_[i].Get()) DestroyNow(object);
  destroyQueue_.clear();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Unloading checks the flag on roots only, so on a child it would have no effect.
  if (object->parent_) {
    Log::Warningf("%s is kept across loads only as a root; moving it to the roots", object->Path().c_str());
    object->SetParentObject(nullptr, true);
  }
  object->persistent_ = true;
}

void Engine::UnloadSceneObjects() {
  for (size_t i = roots_.size(); i-- > 0;) {
    // Hooks may remove further roots. If five roots shrink to two while index 4 is destroyed,
    // indexes 3 and 2 are skipped and the walk resumes at 1.
    if (i >= roots_.size()) continue;
    GameObject* root = roots_[i].get();
    if (root->persistent_) continue;
    DestroyNow(root);
  }
}

// "A/B/C" looks for a root A and then for B/C below it. Root names may repeat: when one has no
// match, or only an inactive one, the next root of that name is tried.
GameObject* Engine::Find(std::string_view path, bool includeInactive) const {
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& root : roots_) {
    if (root->name_ != rootName) continue;
    GameObject* found = rest.empty() ? root.get() : root->Find(rest);
    if (found && (includeInactive || found->activeInHierarchy_)) return found;
  }
  return nullptr;
}

// Made on first use. DestroyNow clears the pointer if the holder is destroyed, and the next call
// then builds a new one.
GameObject& Engine::TemplateRoot() {
  if (!templateRoot_) {
    templateRoot_ = CreateObject("Templates", nullptr, false);
    templateRoot_->persistent_ = true;
  }
  return *templateRoot_;
}

// ---------------------------------------------------------------- layers

int Engine::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == name) return static_cast<int>(i);
  return -1;
}

int Engine::LayerIndex(std::string_view name) const {
  const int index = FindLayer(name);
  if (index >= 0) return index;
  Log::Errorf("layer \"%.*s\" is not registered; Default is used", static_cast<int>(name.size()), name.data());
  return 0;
}

// Registering a known name returns its existing index. New names are numbered in order after
// Default, so the first gets 1; once the table is full the result is 0.
int Engine::RegisterLayer(std::string_view name) {
  if (const int index = FindLayer(name); index >= 0) return index;
  if (layers_.size() >= kMaxLayers) {
    Log::Errorf("no room for layer %.*s; using Default", static_cast<int>(name.size()), name.data());
    return 0;
  }
  layers_.emplace_back(name);
  return static_cast<int>(layers_.size() - 1);
}

// An index out of range gives an empty name. The reference points into layers_, so registering
// another layer may invalidate it.
const std::string& Engine::LayerName(int index) const {
  static const std::string kNone;
  if (index < 0 || static_cast<size_t>(index) >= layers_.size()) return kNone;
  return layers_[static_cast<size_t>(index)];
}

}  // namespace engine
