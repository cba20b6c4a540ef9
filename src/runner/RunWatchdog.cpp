/*
 * Ends a run that has stopped making progress, so that it cannot hang for ever. Update compares
 * the hero's position, the score and the game phase with the values of the previous update, and
 * adds up the time in which none of them changed. Once that reaches stillLimit, EndStuckRun logs
 * the state and ends the run as a crash. While Watching says no, the clocks are held at zero.
 */
#include "runner/RunWatchdog.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

// Movement is measured per update, so a step of 0.0005 units counts as standing still however many
// follow.
constexpr float kMoveEpsilon = 1e-3f;

// The status value is the index into the table, so the names must stay in the enum's order. A
// value outside the table, negative ones included, gives "?".
const char* HeroStatusName(StatusHero status) {
  static const char* const kNames[] = {"idle", "run", "jump", "down", "left", "right", "fall", "fallA", "fallB", "fallC"};
  const auto index = static_cast<size_t>(status);
  return index < std::size(kNames) ? kNames[index] : "?";
}

bool Shown(const ObjectRef& object) { return object && object->ActiveInHierarchy(); }

}  // namespace

bool RunWatchdog::Watching() {
  if (Modules::statusGame == StatusGame::menu) return false;
  if (!Shown(Modules::containMainGame)) return false;
  for (const ObjectRef* page : {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem,
                                &Modules::containHighScore, &Modules::containOpenBox})
    if (Shown(*page)) return false;
  // The continue offer counts down by itself; every other box waits for the player.
  if (const PageMainGame* page = FindPageMainGame())
    if (engine::GameObject* box = page->ShownMessageBox(); box && box != page->mesSaveMeBox.Get()) return false;
  // Update and EndStuckRun use the hero and its controller without testing them, and rely on this
  // check.
  return Modules::mainCharacter && Modules::mainCharacter->GetComponent<HeroController>();
}

void RunWatchdog::Update() {
  const float dt = engine::Engine::Get().Time().deltaTime;
  if (!Watching()) {
    // Time spent in menus or boxes is not carried over: counting starts again from zero when
    // watching resumes.
    stillSeconds_ = distanceStill_ = 0;
    phase_ = Modules::statusGame;
    distance_ = Modules::scorePlayer;
    return;
  }
  const engine::Vector3 position = Modules::mainCharacter->GetTransform().Position();
  const bool moved = glm::length(position - heroPosition_) > kMoveEpsilon || Modules::scorePlayer > distance_;
  const bool advanced = Modules::scorePlayer > distance_;
  heroPosition_ = position;

  // This clock heeds only the score. A hero jumping on the spot for 3 seconds leaves stillSeconds_
  // at 0 but brings this one to 3.
  distanceStill_ = advanced ? 0 : distanceStill_ + dt;
  RunStats& stats = Stats();
  stats.longestStillSeconds = std::max(stats.longestStillSeconds, distanceStill_);
  distance_ = Modules::scorePlayer;

  // A change of phase counts as progress even when the hero stands still.
  if (moved || Modules::statusGame != phase_) {
    phase_ = Modules::statusGame;
    stillSeconds_ = 0;
    return;
  }
  stillSeconds_ += dt;
  if (stillSeconds_ >= stillLimit) EndStuckRun();
}

void RunWatchdog::EndStuckRun() {
  const auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
  const engine::Vector3 p = heroPosition_;
  // Logged before anything is reset, since the message reports the still time and the phase in
  // which the run got stuck.
  engine::Log::Errorf(
      "the run was stuck for %.0f s in phase %s (hero %s, clip state %d, at %.2f %.2f %.2f, landing awaited %d, "
      "balloon ride %d); it ends as a crash",
      static_cast<double>(stillSeconds_), StatusGameName(Modules::statusGame), HeroStatusName(hero->statusHero),
      static_cast<int>(hero->mesAniRunNow), static_cast<double>(p.x), static_cast<double>(p.y),
      static_cast<double>(p.z), hero->checkFalling ? 1 : 0, hero->mesFlyBalloon ? 1 : 0);
  stillSeconds_ = 0;
  RunStats& stats = Stats();
  // The crash is counted both in the total and under its own kind, before the game-over handling
  // starts.
  ++stats.crashes;
  ++stats.crashesByKind[kStuckCrashKind];
  Modules::startViewOnline = false;
  if (Modules::networkManager) Modules::networkManager->SendMessage("ResetRoom");
  Modules::statusGame = StatusGame::over;
  phase_ = StatusGame::over;
  Modules::HandleGameOver();
}

}  // namespace game
