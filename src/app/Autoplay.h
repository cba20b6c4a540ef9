#pragma once
// The autoplay bot: plays the game as a person would, through the same touches. In the menu it
// taps to play; in a run it reads the track ahead (obstacles and coins by lane and distance),
// picks a lane, jumps, rolls and calls the hoverboard, each as a swipe or double tap on the play
// surface; it taps through message boxes and back home from the pages after a run. It keeps no
// randomness of its own, so a fixed seed gives the same session.
#include <cstdint>

#include "app/AutoplayTrack.h"
#include "platform/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace input {
class InputSystem;
}

namespace app {

class Autoplay {
 public:
  // Called once per frame, before Engine::Step.
  void Frame(engine::Engine& engine);

  // Decision counters, for the log and the tests.
  int lanesChanged = 0, jumps = 0, rolls = 0, hoverboards = 0, taps = 0;

 private:
  enum class Gesture { Left, Right, Up, Down, DoubleTap };

  void PlayRun(engine::Engine& engine, input::InputSystem& input);
  void Tutorial(engine::Engine& engine, input::InputSystem& input, float dangerZ);
  void LeaveScreens(engine::Engine& engine, input::InputSystem& input);
  bool TapButtonIn(engine::GameObject* root, input::InputSystem& input, bool isBox);
  void Send(input::InputSystem& input, Gesture gesture);
  void TapAt(input::InputSystem& input, engine::Vector2 at);

  AutoplayTrack track_;
  int64_t busyUntil_ = 0;     // frame index before which a gesture is still being played
  double waitUntil_ = 0;      // real time the bot waits for (menus, boxes)
  double phaseSince_ = 0;     // when the game phase or the screen last changed
  int lastPhase_ = -1;
  bool lastOnMainPage_ = true;
  bool warnedEmptyPage_ = false;
  bool warnedStuck_ = false;
  float heroZ_ = 0;
};

}  // namespace app
