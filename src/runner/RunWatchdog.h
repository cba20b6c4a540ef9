#pragma once
// Keeps a player from ever being stuck: when a run's phase has not changed and the hero has not
// moved for `stillLimit` seconds of game time, the run ends as a crash with one error line that
// says where it stood, and the game goes on to its pages. Pages, message boxes that wait for the
// player and the pause (engine time stands still) do not count. It also measures the longest
// stretch of a run in which the hero's distance did not grow, for the session report.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "state/Enums.h"

namespace game {

class RunWatchdog final : public engine::Component {
  ENGINE_COMPONENT(RunWatchdog)
 public:
  float stillLimit = 20;  // seconds of game time

  void Update() override;

  // Seconds the run has been still so far (0 outside a watched run).
  float StillSeconds() const { return stillSeconds_; }

 private:
  // Whether the run is the player's to move: a run phase, the main page alone, no box waiting.
  static bool Watching();
  void EndStuckRun();

  StatusGame phase_ = StatusGame::menu;
  engine::Vector3 heroPosition_{0, 0, 0};
  float distance_ = 0;
  float stillSeconds_ = 0;     // phase unchanged and hero in place
  float distanceStill_ = 0;    // distance not grown
};

}  // namespace game
