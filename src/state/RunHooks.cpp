/*
 * Empties the run hooks together and logs one that was found unset; a std::function set to nullptr
 * tests false, so Wired() then reports it.
 */
#include "state/RunHooks.h"

#include "platform/core/Log.h"

namespace game {

void RunHooks::Clear() {
  restartOpponents = nullptr;
  restartHero = nullptr;
  clearItemsAround = nullptr;
  restartChaser = nullptr;
  heroRunsAgain = nullptr;
  readTrackPoint = nullptr;
  showInterstitial = nullptr;
  preloadInterstitial = nullptr;
}

void RunHooks::LogUnwired(const char* name) {
  engine::Log::Errorf("the run hook %s is not wired by the content; that step of the run is skipped", name);
}

}  // namespace game
