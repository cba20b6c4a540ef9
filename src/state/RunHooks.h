#pragma once
// What the run lifecycle of Modules asks of the folders built on top of state: the runner, the
// track and the opponents' list. State includes none of them; content wires these hooks at boot
// (content/StateHooks.cpp). A hook the lifecycle needs and finds unset logs an error and the step
// is skipped.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace game {

class RunHooks {
 public:
  RunHooks() = delete;

  // The opponents' list of the next run starts over.
  static inline std::function<void()> restartOpponents;
  // A continue: the hero stands up again (before the clearing) ...
  static inline std::function<void()> restartHero;
  // ... what stands within the radius of the centre is cleared ...
  static inline std::function<void(const engine::Vector3& center, float radius)> clearItemsAround;
  // ... the chaser starts again behind the hero ...
  static inline std::function<void()> restartChaser;
  // ... and the hero runs.
  static inline std::function<void()> heroRunsAgain;
  // The track position to keep at the end of a run (scene, slot, first segment depth, hero ground
  // height) and the codes of the shown segments; false when there is no segment chain.
  static inline std::function<bool(engine::Vector4& point, std::string& codes)> readTrackPoint;

  // Shows the loaded full-screen advert, if any (the adverts controller); unset, there is none.
  static inline std::function<void()> showInterstitial;
  // Loads a full-screen advert ahead of the next end of run (the main page's reset).
  static inline std::function<void()> preloadInterstitial;

  // Unsets every hook (a fresh game state).
  static void Clear();
  // True when the hook is set; otherwise logs that the step is skipped.
  template <class Hook>
  static bool Wired(const Hook& hook, const char* name) {
    if (hook) return true;
    LogUnwired(name);
    return false;
  }

 private:
  static void LogUnwired(const char* name);
};

}  // namespace game
