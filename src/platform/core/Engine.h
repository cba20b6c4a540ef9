#pragma once
// The engine: owns the scene, the clocks, the services and the systems, and runs one frame per Step.
//
// Frame order (Step):
//   time → input (systems' PollInput) → pending starts → fixed steps (FixedUpdate, PhysicsStep; as many
//   as the scaled time owes, none at time scale 0) → Update → due delayed calls, then routines →
//   Animate → LateUpdate → Render, Sound → deferred destroys → scene load → EndFrame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace engine {

class Clock;
class Device;
class PreferencesStore;
class Settings;

// What the engine is given rather than finds for itself: the harness injects each of them.
struct EngineServices {
  Clock* clock = nullptr;
  Device* device = nullptr;
  PreferencesStore* store = nullptr;
  Settings* settings = nullptr;  // none: every setting takes its default
  uint64_t seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process; one exists at a time.
  static Engine& Get();
  static Engine* TryGet();

  // Runs exactly one frame of dt seconds of real time.
  void Step(float dt);
  // A frame in which the game does not move on: no time passes and no script, routine or physics
  // runs; only the systems that run while held read input, lay out, draw and end the frame.
  void Hold();
  // Whether the frames stepped from now on are drawn. A window that owes the simulation several
  // frames at once steps them all and draws only the last.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  bool Drawing() const { return drawing_; }
  // Whether anybody sees this session at all (a headless playback: nobody). What only serves the
  // picture may skip its work while unwatched; nothing the game decides may depend on it.
  void SetWatched(bool watched) { watched_ = watched; }
  bool Watched() const { return watched_; }

  // The clocks and the scaled time the fixed steps catch up to: all that decides which frame gets
  // how many fixed steps and when a delayed call falls due.
  struct ClockState {
    double time = 0, unscaledTime = 0, fixedTime = 0, frameTime = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
  };
  ClockState ClockNow() const;
  // Sets the clocks to a state taken from another session and moves every pending delayed call,
  // routine wait and delayed destroy with them, so a recorded run replays on the very same times.
  void RebaseClock(const ClockState& state);
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // ---- objects ----
  // A new object at the root (or under parent). Active by default.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
  // Deep copy of a tree (template or live), with references inside the tree re-pointed at the copy.
  // The copy takes the original's own active flag; pass a parent to place it there.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorld = false);
  // Destroys at the end of this frame, or after delay seconds of scaled time.
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  // Keeps a root object (and its tree) across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  // "Root/Child/..." from the scene roots; active objects only unless includeInactive.
  GameObject* Find(std::string_view path, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // An inactive, persistent holder for templates built by the content; never rendered or updated.
  GameObject& TemplateRoot();
  // Removes every root that is not kept across loads (used by scene loads).
  void UnloadSceneObjects();

  // ---- layers by name ----
  // Layers are registered once, at start-up, by the program (at most 32; "Default" is 0). A lookup
  // never makes a layer: an unknown name logs an error and gives Default.
  int RegisterLayer(std::string_view name);
  int LayerIndex(std::string_view name) const;
  // The index of a registered name, or -1 (no log line).
  int FindLayer(std::string_view name) const;
  const std::string& LayerName(int index) const;

  // ---- systems ----
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systemsByType_[std::type_index(typeid(T))] = raw;
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    auto found = systemsByType_.find(std::type_index(typeid(T)));
    return found == systemsByType_.end() ? nullptr : static_cast<T*>(found->second);
  }

  // ---- services ----
  TimeState& Time() { return time_; }
  const TimeState& Time() const { return time_; }
  Random& Rand() { return random_; }
  // Random numbers for what only shows or sounds (light flicker, idle animations, the world's bend):
  // drawing them never moves the run's own sequence, so settings and decorations leave a run as it is.
  Random& CosmeticRand() { return cosmeticRandom_; }
  RoutineRunner& Routines() { return routines_; }
  Scheduler& Calls() { return scheduler_; }
  SceneManager& Scenes() { return scenes_; }
  const SceneManager& Scenes() const { return scenes_; }
  Clock& GetClock() const { return *services_.clock; }
  Device& GetDevice() const { return *services_.device; }
  PreferencesStore& Store() const { return *services_.store; }
  const Settings& GetSettings() const;

  // Counters for tests and benchmarks.
  size_t UpdatingCount() const;
  size_t ObjectCount() const;

 private:
  friend class GameObject;
  friend class Component;

  // Called by objects and components as they come and go.
  void OnComponentEnabled(Component& component);
  void OnComponentDisabled(Component& component);
  void OnComponentDestroyed(Component& component);
  void QueueStart(Component& component);
  // Engine-level guarded hook call: an exception is logged with the object's path.
  static void CallHook(Component& component, void (Component::*hook)(), const char* hookName);

  void RunPendingStarts();
  void RunFixedSteps();
  void RunHook(uint32_t bit, void (Component::*hook)(), const char* hookName);
  void RunDeferredDestroys();
  void DestroyNow(GameObject* object);
  void CompactUpdaters();

  EngineServices services_;
  TimeState time_;
  Random random_;
  Random cosmeticRandom_;
  RoutineRunner routines_;
  Scheduler scheduler_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  GameObject* templateRoot_ = nullptr;

  // Enabled, active components with a per-step or per-frame hook. Removed entries become null and
  // are compacted between phases, so enabling and disabling during a hook is safe.
  std::vector<Component*> updaters_;
  size_t updatersNulls_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> startsScratch_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;

  std::vector<std::string> layers_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
  double frameTime_ = 0;  // scaled time the fixed steps catch up to
  bool quitRequested_ = false;
  bool drawing_ = true;
  bool watched_ = true;
};

}  // namespace engine
