#pragma once
// The autoplay bot: plays the game as a person would, through the same touches. In the menu it
// taps to play; in a run it reads the track ahead (obstacles and coins by lane and distance),
// picks a lane, jumps, rolls and calls the hoverboard, each as a swipe or double tap on the play
// surface; it taps through message boxes and back home from the pages after a run. Between runs,
// with the coins for it, it buys upgrades in the shop. Like a person
// it now and then looks away for a moment (a lapse), so runs end by every kind of crash; its
// lapses come from its own seeded generator, so a fixed seed gives the same session.
#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "app/AutoplayShop.h"
#include "app/AutoplayTrack.h"
#include "platform/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace engine::input {
class InputSystem;
}
namespace game {
class HeroController;
class PageMainGame;
}

namespace game::app {
class AutoplayLanes;

struct AutoplayOptions {
  uint64_t seed = 1;
  float lapseEvery = 0;       // mean seconds of play between lapses; 0: a perfect player
  float lapseSeconds = 2.0f;  // how long a lapse lasts
  bool takeContinue = true;   // buy a continue when the keys allow it, else decline the offer
  bool online = false;        // from the menu, race through the quick-match box instead of running alone
  // With online: race once, this many seconds into the race's run steer into the next train (the
  // hero crashes), and run alone after that race. Negative: steer every race through.
  float raceCrashAfter = -1;
};

class Autoplay {
 public:
  Autoplay() : Autoplay(AutoplayOptions{}) {}
  explicit Autoplay(const AutoplayOptions& options);

  // Called once per frame, before Engine::Step.
  void Frame(engine::Engine& engine);

  // Decision counters, for the log and the tests.
  int lanesChanged = 0, jumps = 0, rolls = 0, hoverboards = 0, taps = 0, lapses = 0;

 private:
  enum class Gesture { Left, Right, Up, Down, DoubleTap };

  void PlayRun(engine::Engine& engine, engine::input::InputSystem& input);
  // Takes the lane of the next train far enough ahead and stays in it: the hero runs into it.
  void SteerIntoTrain(const game::HeroController& hero, engine::input::InputSystem& input);
  void Tutorial(engine::Engine& engine, engine::input::InputSystem& input, float dangerZ);
  void LeaveScreens(engine::Engine& engine, engine::input::InputSystem& input);
  // (AutoplayAdverts.cpp) Closes a full-screen advert once it can, sits a rewarded video out to its
  // end; true while an advert is on screen.
  bool WatchAdverts(engine::Engine& engine, engine::input::InputSystem& input);
  // (AutoplayAdverts.cpp) On the results page after a run, now and then asks for double coins.
  bool MaybeDoubleCoins(engine::GameObject& page, engine::input::InputSystem& input);
  // Taps the first interactable button whose name holds one of the words, most wanted first.
  // Opens a goal box whose goal is offered and not taken (once per offer); true when it tapped.
  bool OpenOfferedGoal(game::PageMainGame& page, engine::input::InputSystem& input);
  bool TapButtonIn(engine::GameObject* root, engine::input::InputSystem& input, std::span<const std::string_view> choices);
  std::span<const std::string_view> BoxWords(const engine::GameObject* box, const game::PageMainGame& page) const;
  // True while the bot looks away; schedules the next lapse when one ends.
  bool InLapse(double playTime);
  void ScheduleLapse(double from);
  void Send(engine::input::InputSystem& input, Gesture gesture);
  void TapAt(engine::input::InputSystem& input, engine::Vector2 at);
  // Whether a lane change now would cost more than it gains: it would end a roll under a board,
  // land the hero from a fall (ending landing ahead) just before a low barrier he cannot take off
  // for in time, or meet a barrier halfway across.
  bool LaneChangeSpoils(int lane, int target, bool airborne, float landing, float speed, float dangerZ, float wallHere,
                        bool rolling) const;
  // Whether a falling hero had better swipe down now: his fall, ending landing ahead, would end
  // too close to a low barrier in his lane to jump it, or carry him into it.
  bool DropForLow(int lane, float landing, float speed) const;
  // Whether a falling hero can step into the lane and land there with nothing to jump or roll under
  // near his landing and no wall soon after it.
  bool LandingClear(const AutoplayLanes& lanes, int lane, float landing, float speed) const;
  // Logs where a crash that just happened took place: the design, how far into it, the lane, and
  // whether the bot was looking away, so a design or a blind spot that costs runs can be found.
  void NoteCrash(engine::Engine& engine);

  AutoplayOptions options_;
  std::mt19937_64 lapseRandom_;
  std::mt19937_64 advertRandom_;      // its own draws, so the lapses stay those of the seed
  const void* doubleCoinsAsked_ = nullptr;  // the results page and run already decided on
  int doubleCoinsRun_ = -1;   // by the count of ended runs
  double nextLapse_ = -1;     // play time of the next lapse; negative: not yet drawn
  double lapseEnds_ = -1;
  bool strayPending_ = false; // this lapse begins with a swipe the bot did not mean
  AutoplayTrack track_;
  AutoplayShop shop_;
  int64_t busyUntil_ = 0;     // frame index before which a gesture is still being played
  double waitUntil_ = 0;      // real time the bot waits for (menus, boxes)
  double phaseSince_ = 0;     // when the game phase or the screen last changed
  int lastPhase_ = -1;
  bool lastOnMainPage_ = true;
  bool warnedEmptyPage_ = false;
  bool warnedStuck_ = false;
  float heroZ_ = 0;
  float lastHeroY_ = 0;
  double lastHeroTime_ = 0;  // play time of lastHeroY_
  float fallRate_ = 24;  // how fast the hero falls, height a second (last seen)
  std::string lookedAtGoal_[2];  // the mission and challenge offers already looked at
  double raceRunSince_ = -1;     // play time the race's run started; negative: not racing
  bool raceEntered_ = false;     // a race has started in this session
  int crashesSeen_ = 0;
  std::map<std::string, int> crashKindsSeen_;
};

}  // namespace game::app
