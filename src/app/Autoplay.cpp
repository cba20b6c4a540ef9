#include "app/Autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/AutoplayLanes.h"
#include "app/PageRoots.h"
#include "goals/GoalDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "runner/hero/HeroController.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/hud/BoostButtons.h"
#include "ui/widgets/ButtonItemBuy.h"
#include "ui/pages/PageMainGame.h"

namespace game::app {
namespace {

using game::Modules;
using game::StatusGame;

constexpr float kMenuPause = 0.8f;     // seconds a person takes before tapping on in a menu or box
constexpr float kTutorialPause = 0.7f;
constexpr double kStuckOver = 8;       // seconds in "over" with nothing to tap before leaving the run
constexpr double kEmptyPage = 2;
constexpr double kGoalWait = 10;      // longest wait in the menu for the goals' answers
// A jump's fall, in height a second, the height a falling hero must still have over a low
// barrier's near end to clear it, and the room before a low barrier a hero needs on the ground to
// jump it. At top speed a jump carries him about as far as two low barriers in a lane can stand
// apart, so he must land early to jump the second.
constexpr float kJumpFall = 24.0f;
constexpr float kLowClearHeight = 1.6f;
float JumpRoom(float speed) { return speed * 0.12f + 1.5f; }

// Names of the buttons a player taps to get on, most wanted first.
constexpr std::string_view kBoxChoices[] = {"skip", "no", "close", "cancel", "ok", "continue", "home", "play"};
constexpr std::string_view kPageChoices[] = {"home", "play", "continue", "back", "close", "skip"};

bool NameHas(const std::string& name, std::string_view word) {
  auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != name.end();
}

game::HeroController* Hero() {
  return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<game::HeroController>() : nullptr;
}

float TrackSpeed(engine::Engine& engine) {
  engine::GameObject* camera = engine.Find("MainCamera");
  auto* chain = camera ? camera->GetComponent<game::TerrainController>() : nullptr;
  const float perUnit = chain ? chain->numEditSpeed : 25;
  return std::max(1.0f, perUnit * Modules::speedGame * Modules::speedAddMoreUse);
}



// The controller that drives a goal box (it sits on the main page's object).
const game::GoalDialog* GoalDialogOf(const engine::GameObject* box, const game::PageMainGame& page) {
  if (!box) return nullptr;
  for (const auto& component : page.Owner().Components())
    if (const auto* dialog = dynamic_cast<const game::GoalDialog*>(component.get()); dialog && dialog->messageBox.Get() == box)
      return dialog;
  return nullptr;
}

// A goal fetched and shown with Apply, not yet taken.
bool GoalOffered(const game::GoalDialog& dialog) {
  return !dialog.Fetching() && dialog.parentContent && dialog.parentContent->ActiveSelf() && dialog.textApplyCancel &&
         dialog.textApplyCancel->GetText() == game::AllLanguages::menuApply[Modules::indexLanguage];
}

bool GoalsFetching(const game::PageMainGame& page) {
  for (const auto& component : page.Owner().Components())
    if (const auto* dialog = dynamic_cast<const game::GoalDialog*>(component.get()); dialog && dialog->Fetching())
      return true;
  return false;
}

}  // namespace

Autoplay::Autoplay(const AutoplayOptions& options)
    : options_(options), lapseRandom_(options.seed ^ 0x6c6170736573ULL),
      advertRandom_(options.seed ^ 0x616476657274ULL),
      shop_(options.seed) {}

void Autoplay::ScheduleLapse(double from) {
  std::uniform_real_distribution<double> spread(0.5, 1.5);
  nextLapse_ = from + options_.lapseEvery * spread(lapseRandom_);
}

bool Autoplay::InLapse(double playTime) {
  if (options_.lapseEvery <= 0) return false;
  if (nextLapse_ < 0) ScheduleLapse(playTime);
  if (playTime >= nextLapse_) {
    lapseEnds_ = nextLapse_ + options_.lapseSeconds;
    ++lapses;
    // Half the lapses start with a stray swipe, as a thumb slips; the others just look away.
    strayPending_ = std::bernoulli_distribution(0.5)(lapseRandom_);
    ScheduleLapse(lapseEnds_);
  }
  return playTime < lapseEnds_;
}

void Autoplay::Frame(engine::Engine& engine) {
  auto* input = engine.GetSystem<engine::input::InputSystem>();
  if (!input) return;
  const double now = engine.Time().unscaledTime;
  const int phase = static_cast<int>(Modules::statusGame);
  engine::GameObject* shownPage = ShownPageRoot();
  const bool onMainPage = shownPage && shownPage == Modules::containMainGame.Get();
  if (phase != lastPhase_ || onMainPage != lastOnMainPage_) {
    lastPhase_ = phase;
    lastOnMainPage_ = onMainPage;
    phaseSince_ = now;
  }
  if (game::Stats().crashes != crashesSeen_) NoteCrash(engine);
  if (input->FrameIndex() < busyUntil_ || now < waitUntil_) return;
  if (WatchAdverts(engine, *input)) return;

  if (!onMainPage) {
    LeaveScreens(engine, *input);
    return;
  }
  game::PageMainGame* page = game::FindPageMainGame();
  if (!page) return;
  if (engine::GameObject* box = page->ShownMessageBox()) {
    // The quick-match box finds the opponent and starts the race by itself.
    if (box == page->findOpponentsBox.Get()) return;
    if (now - phaseSince_ < kMenuPause) return;
    if (!TapButtonIn(box, *input, BoxWords(box, *page))) waitUntil_ = now + kMenuPause;
    return;
  }
  switch (Modules::statusGame) {
    case StatusGame::menu:
      if (now - phaseSince_ < kMenuPause) return;
      // The day's goals are worth waiting a moment for: a run that starts first drops their answer.
      if (GoalsFetching(*page) && now - phaseSince_ < kGoalWait) return;
      if (OpenOfferedGoal(*page, *input)) {
        waitUntil_ = now + kMenuPause;
        break;
      }
      // A bot that crashes its race on purpose races once.
      if (options_.online && !(options_.raceCrashAfter >= 0 && raceEntered_)) {
        if (engine::GameObject* online = page->buttonOnline.Get(); online && online->ActiveInHierarchy()) {
          const engine::ui::Rect bounds = online->GetComponent<engine::ui::RectTransform>()->PixelBounds();
          TapAt(*input, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
          waitUntil_ = now + kMenuPause;
          break;
        }
      }
      if (std::optional<engine::Vector2> shop = shop_.MenuTap()) {
        TapAt(*input, *shop);
        waitUntil_ = now + kMenuPause;
        break;
      }
      TapAt(*input, {input->ScreenWidth() * 0.5f, input->ScreenHeight() * 0.5f});
      waitUntil_ = now + kMenuPause;
      break;
    case StatusGame::play:
      shop_.RunPlayed();
      PlayRun(engine, *input);
      break;
    case StatusGame::over:
      // A run that ended with nothing to tap: end it as the box's "no" would.
      if (now - phaseSince_ > kStuckOver) {
        if (!warnedStuck_) engine::Log::Warning("autoplay: the run ended with nothing to tap; closing it");
        warnedStuck_ = true;
        Modules::HandleGameOver();
        phaseSince_ = now;
      }
      break;
    default: break;
  }
}

bool Autoplay::OpenOfferedGoal(game::PageMainGame& page, engine::input::InputSystem& input) {
  // Each offer is looked at once: a player who closed the box does not open it again for the same goal.
  const std::pair<engine::GameObject*, const std::string*> slots[] = {
      {page.buttonMissions.Get(), &Modules::dataMissionsNew}, {page.buttonChallenge.Get(), &Modules::dataChallengeNew}};
  for (size_t i = 0; i < 2; ++i) {
    const auto* dialog = GoalDialogOf(i == 0 ? page.missionsBox.Get() : page.challengeBox.Get(), page);
    if (!dialog || !GoalOffered(*dialog) || *slots[i].second == lookedAtGoal_[i]) continue;
    engine::GameObject* button = slots[i].first;
    const auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect || !button->ActiveInHierarchy()) continue;
    lookedAtGoal_[i] = *slots[i].second;
    const engine::ui::Rect bounds = rect->PixelBounds();
    TapAt(input, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    return true;
  }
  return false;
}

void Autoplay::LeaveScreens(engine::Engine& engine, engine::input::InputSystem& input) {
  // The loading screen: no page is built yet.
  if (!Modules::containMainGame) return;
  const double now = engine.Time().unscaledTime;
  if (now - phaseSince_ < kMenuPause) return;
  engine::GameObject* page = ShownPageRoot();
  if (page && page == Modules::containShopItem.Get()) {
    if (std::optional<engine::Vector2> at = shop_.ShopTap(*page)) {
      TapAt(input, *at);
      // A shopper looks at the price a moment before the next tap.
      waitUntil_ = now + kMenuPause * 0.5;
      return;
    }
  }
  if (page && page == Modules::containHeroConstruct.Get()) {
    bool wait = false;
    if (std::optional<engine::Vector2> at = shop_.HeroTap(*page, wait)) {
      TapAt(input, *at);
      waitUntil_ = now + kMenuPause * 0.5;
      return;
    }
    if (wait) {
      waitUntil_ = now + kMenuPause * 0.25;
      return;
    }
  }
  if (page && page == Modules::containAchievement.Get() && MaybeDoubleCoins(*page, input)) {
    waitUntil_ = now + kMenuPause;
    return;
  }
  if (page && TapButtonIn(page, input, kPageChoices)) {
    waitUntil_ = now + kMenuPause;
    return;
  }
  if (now - phaseSince_ < kEmptyPage) return;
  // A page with nothing to tap: go home as its Home button would.
  if (!warnedEmptyPage_) engine::Log::Warning("autoplay: a page with no way on; going back to the menu");
  warnedEmptyPage_ = true;
  if (game::PageMainGame* main = game::FindPageMainGame()) main->ResetGame();
  phaseSince_ = now;
}

std::span<const std::string_view> Autoplay::BoxWords(const engine::GameObject* box,
                                                    const game::PageMainGame& page) const {
  static constexpr std::string_view kContinue[] = {"saveme", "continue"};
  static constexpr std::string_view kDecline[] = {"outside", "decline", "cancel", "no", "close"};
  using Words = std::span<const std::string_view>;
  if (box == page.mesSaveMeBox.Get())
    return options_.takeContinue && Modules::totalKey >= Modules::ContinueCost() ? Words(kContinue) : Words(kDecline);
  if (box == page.mesNotEnoughKey.Get()) return kDecline;
  if (box == page.missionsBox.Get() || box == page.challengeBox.Get()) {
    // A goal on offer is taken with Apply; then, or with nothing to take, the box is closed.
    static constexpr std::string_view kApply[] = {"applycancel"};
    static constexpr std::string_view kClose[] = {"close"};
    const auto* dialog = GoalDialogOf(box, page);
    return dialog && GoalOffered(*dialog) ? Words(kApply) : Words(kClose);
  }
  return kBoxChoices;
}

bool Autoplay::TapButtonIn(engine::GameObject* root, engine::input::InputSystem& input,
                           std::span<const std::string_view> choices) {
  static thread_local std::vector<engine::ui::Button*> buttons;
  buttons.clear();
  root->GetComponentsInChildren(buttons);
  engine::ui::Button* chosen = nullptr;
  for (std::string_view word : choices) {
    for (engine::ui::Button* button : buttons)
      if (button->Interactable() && NameHas(button->Owner().Name(), word)) {
        chosen = button;
        break;
      }
    if (chosen) break;
  }
  if (!chosen) {
    for (std::string_view word : kBoxChoices)
      for (engine::ui::Button* button : buttons)
        if (!chosen && button->Interactable() && NameHas(button->Owner().Name(), word)) chosen = button;
  }
  if (!chosen) return false;
  const auto* rect = chosen->Owner().GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  const engine::ui::Rect bounds = rect->PixelBounds();
  TapAt(input, {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
  return true;
}

void Autoplay::TapAt(engine::input::InputSystem& input, engine::Vector2 at) {
  input.Tap(at.x, at.y);
  busyUntil_ = input.FrameIndex() + 3;
  ++taps;
}

void Autoplay::Send(engine::input::InputSystem& input, Gesture gesture) {
  // Swipes start low in the middle of the play surface, clear of the run's widgets.
  const float width = static_cast<float>(input.ScreenWidth());
  const float height = static_cast<float>(input.ScreenHeight());
  const engine::Vector2 from{width * 0.5f, height * 0.42f};
  const float across = width * 0.2f, along = height * 0.15f;
  switch (gesture) {
    case Gesture::Left: input.Swipe(from, from + engine::Vector2(-across, 0), 1); break;
    case Gesture::Right: input.Swipe(from, from + engine::Vector2(across, 0), 1); break;
    case Gesture::Up: input.Swipe(from, from + engine::Vector2(0, along), 1); break;
    case Gesture::Down: input.Swipe(from, from + engine::Vector2(0, -along), 1); break;
    case Gesture::DoubleTap:
      input.Tap(from.x, from.y);
      input.Tap(from.x, from.y);
      break;
  }
  // The gesture plays over the next frames; a swipe's press must not fall in the double-tap
  // window of the last one (each press is also a tap), so the next gesture waits past it.
  busyUntil_ = input.FrameIndex() + (gesture == Gesture::DoubleTap ? 6 : 4);
}

void Autoplay::SteerIntoTrain(const game::HeroController& hero, engine::input::InputSystem& input) {
  // Far enough ahead to be in its lane before it arrives: a train met from the side only pushes back.
  constexpr float kLeadDepth = 8;
  const float heroZ = hero.GetTransform().Position().z;
  const TrackObstacle* aim = nullptr;
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.kind != ObstacleKind::Wall && obstacle.kind != ObstacleKind::MovingTrain) continue;
    if (obstacle.nearZ < heroZ + kLeadDepth) continue;
    if (!aim || obstacle.nearZ < aim->nearZ) aim = &obstacle;
  }
  if (!aim || !hero.doneMoveLeftRight || aim->lane == hero.numberLaneNew) return;
  Send(input, aim->lane < hero.numberLaneNew ? Gesture::Left : Gesture::Right);
}

void Autoplay::PlayRun(engine::Engine& engine, engine::input::InputSystem& input) {
  game::HeroController* hero = Hero();
  if (!hero || !track_.Read(engine)) return;
  if (!Modules::startViewOnline) {
    raceRunSince_ = -1;
  } else {
    if (raceRunSince_ < 0) raceRunSince_ = engine.Time().time;
    raceEntered_ = true;
    if (options_.raceCrashAfter >= 0 && engine.Time().time - raceRunSince_ >= options_.raceCrashAfter) {
      SteerIntoTrain(*hero, input);
      return;
    }
  }
  if (InLapse(engine.Time().time)) {
    if (strayPending_ && hero->doneMoveLeftRight) {
      strayPending_ = false;
      const int lane = hero->numberLaneNew;
      const bool left = lane > 0 || (lane == 0 && std::bernoulli_distribution(0.5)(lapseRandom_));
      Send(input, left ? Gesture::Left : Gesture::Right);
    }
    return;
  }
  // Item flights and the balloon carry the hero over everything.
  if (Modules::useRocket || Modules::useJumper || Modules::useCable) return;
  const engine::Vector3 at = hero->GetTransform().Position();
  heroZ_ = at.z;
  const float speed = TrackSpeed(engine);
  const int lane = hero->numberLaneNew;
  const AutoplayLanes lanes(track_, heroZ_, speed);
  const LaneChoice choice = lanes.Choose(lane);
  const float dangerZ = heroZ_ + speed * 0.55f + 5;

  if (Modules::gameGuide == "YES" && choice.wallHere > dangerZ) {
    Tutorial(engine, input, dangerZ);
    return;
  }
  const bool airborne = at.y - hero->GetGroundNear() > 0.5f;
  // How fast he falls: a jump's fall, or faster (the drop back from the bonus road). Physics steps
  // that leave him where he was give nothing new.
  // Frames the bot spends playing a gesture are not seen: the fall is over the time since the last look.
  const double now = engine.Time().time;
  if (at.y < lastHeroY_ - 1e-3f && now > lastHeroTime_) {
    fallRate_ = std::max(kJumpFall, (lastHeroY_ - at.y) / static_cast<float>(now - lastHeroTime_));
  } else if (at.y > lastHeroY_ + 1e-3f || !airborne) {
    fallRate_ = kJumpFall;
  }
  lastHeroY_ = at.y;
  lastHeroTime_ = now;
  // How far ahead a fall would end, at the rate he falls now.
  const float landing = airborne ? speed * std::max(0.0f, at.y - hero->GetGroundNear()) / fallRate_ : 0.0f;
  if (choice.change && hero->doneMoveLeftRight && !LaneChangeSpoils(lane, choice.target, airborne, landing, speed,
                                                                  dangerZ, choice.wallHere, hero->isDown)) {
    Send(input, choice.target < lane ? Gesture::Left : Gesture::Right);
    ++lanesChanged;
    return;
  }

  // Over low barriers, under high ones. A roll is left by a jump, unless a board is over the hero.
  bool underBoard = false;
  for (const TrackObstacle& obstacle : track_.Obstacles())
    if (obstacle.lane == lane && obstacle.kind == ObstacleKind::High && obstacle.nearZ < heroZ_ + speed * 0.25f + 3 &&
        obstacle.farZ > heroZ_ - 1)
      underBoard = true;
  const bool grounded = hero->doneJumpHero && (!hero->isDown || !underBoard) && at.y < 4.5f;
  if (airborne && !hero->mesStartJump && !hero->isDown && DropForLow(lane, landing, speed)) {
    // Better still, land in a lane with nothing to jump; else come down at once.
    for (int side : {lane - 1, lane + 1}) {
      if (!hero->doneMoveLeftRight || !LandingClear(lanes, side, landing, speed)) continue;
      Send(input, side < lane ? Gesture::Left : Gesture::Right);
      ++lanesChanged;
      return;
    }
    Send(input, Gesture::Down);
    ++rolls;
    return;
  }
  // In the air the swipe down must first bring the hero back to the ground: it is given earlier.
  const float rollLead = airborne ? 0.45f : 0.22f;
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.lane != lane) continue;
    const float ahead = obstacle.nearZ - heroZ_;
    if (obstacle.kind == ObstacleKind::Low && ahead > 0.3f && ahead < speed * 0.25f + 2.5f && grounded &&
        at.y < 1) {
      Send(input, Gesture::Up);
      ++jumps;
      return;
    }
    if (obstacle.kind == ObstacleKind::High && ahead > 0.3f && ahead < speed * rollLead + 2.5f && !hero->isDown) {
      Send(input, Gesture::Down);
      ++rolls;
      return;
    }
  }

  // A wall too close to leave: the hoverboard takes the crash (a pick-up left alone is no crash).
  const float crashZ = lanes.WallAhead(lane, AutoplayLanes::kInLane, false);
  if (crashZ < heroZ_ + speed * 0.25f + 2 && Modules::totalSkis > 0 && !Modules::useSkis) {
    Send(input, Gesture::DoubleTap);
    ++hoverboards;
  }
}

bool Autoplay::DropForLow(int lane, float landing, float speed) const {
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.lane != lane) continue;
    // Never down onto what the hero is passing over.
    if (obstacle.nearZ < heroZ_ + 1 && obstacle.farZ > heroZ_ - 0.5f) return false;
  }
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.lane != lane || obstacle.kind != ObstacleKind::Low) continue;
    const float ahead = obstacle.nearZ - heroZ_;
    if (ahead <= JumpRoom(speed)) continue;
    // Falling, he would come down too close to it to jump, or low over it: a swipe down lands him
    // at once, with room for the next jump.
    const float heightThere = (landing - ahead) * fallRate_ / speed;
    if (landing > ahead - JumpRoom(speed) && heightThere < kLowClearHeight) return true;
  }
  return false;
}

bool Autoplay::LandingClear(const AutoplayLanes& lanes, int lane, float landing, float speed) const {
  if (lane < -1 || lane > 1) return false;
  const float changeEnd = heroZ_ + speed * AutoplayLanes::kLaneChangeSeconds + 2.5f;
  if (!lanes.LaneFreeNear(lane, heroZ_ - 2.5f, changeEnd)) return false;
  const float reachZ = heroZ_ + 1 + speed * AutoplayLanes::kLaneChangeSeconds + 1;
  if (lanes.WallAhead(lane, reachZ) < heroZ_ + landing + speed * 0.55f + 5) return false;
  // What he passes high over does not matter: a low barrier just past his landing does, and a
  // board he would come down on.
  const float landZ = heroZ_ + landing;
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    if (obstacle.lane != lane) continue;
    if (obstacle.kind == ObstacleKind::Low && obstacle.farZ > landZ - 2 && obstacle.nearZ < landZ + JumpRoom(speed))
      return false;
    if (obstacle.kind == ObstacleKind::High && obstacle.farZ > landZ - 3 && obstacle.nearZ < landZ + 2) return false;
  }
  return true;
}

bool Autoplay::LaneChangeSpoils(int lane, int target, bool airborne, float landing, float speed, float dangerZ,
                                float wallHere, bool rolling) const {
  for (const TrackObstacle& obstacle : track_.Obstacles()) {
    // A side step ends a roll: not while a board passes over the hero.
    if (rolling && obstacle.lane == lane && obstacle.kind == ObstacleKind::High && obstacle.nearZ < heroZ_ + 2 &&
        obstacle.farZ > heroZ_ - 1)
      return true;
    // A hero who changes lanes in the air lands where he cannot jump again in time: unless a wall
    // leaves no choice, not towards a low barrier within the rest of the jump.
    if (airborne && wallHere > dangerZ && obstacle.lane == target && obstacle.kind == ObstacleKind::Low &&
        obstacle.nearZ > heroZ_ && obstacle.nearZ < heroZ_ + std::max(speed * 0.8f, landing + JumpRoom(speed)))
      return true;
    // Nor into a barrier met halfway across, where it can be neither jumped nor rolled under in time.
    if (wallHere > dangerZ && obstacle.lane == target &&
        (obstacle.kind == ObstacleKind::Low || obstacle.kind == ObstacleKind::High) && obstacle.farZ > heroZ_ - 0.5f &&
        obstacle.nearZ < heroZ_ + speed * AutoplayLanes::kLaneChangeSeconds + 1.5f)
      return true;
  }
  return false;
}

void Autoplay::NoteCrash(engine::Engine& engine) {
  const game::RunStats& stats = game::Stats();
  const bool more = stats.crashes > crashesSeen_;
  crashesSeen_ = stats.crashes;
  const char* kind = "?";
  for (const auto& [name, count] : stats.crashesByKind)
    if (count > crashKindsSeen_[name]) kind = name.c_str();
  crashKindsSeen_ = stats.crashesByKind;
  game::HeroController* hero = Hero();
  engine::GameObject* camera = engine.Find("MainCamera");
  auto* chain = camera ? camera->GetComponent<game::TerrainController>() : nullptr;
  if (!more || !hero || !chain) return;
  const engine::Vector3 at = hero->GetTransform().Position();
  const char* code = "?";
  float into = 0;
  for (const auto& segment : chain->listShowTerrain) {
    if (!segment) continue;
    const float start = segment->Owner().GetTransform().Position().z - segment->lengthTerrain * 0.5f;
    if (at.z >= start && at.z < start + segment->lengthTerrain) {
      code = segment->codeTerrain.c_str();
      into = at.z - start;
    }
  }
  const double playTime = engine.Time().time;
  const double sinceLapse = playTime - lapseEnds_;
  if (sinceLapse < 0)
    engine::Log::Infof("autoplay: crash (%s) in %s at %.1f, lane %d, height %.1f, speed %.1f, looking away", kind,
                       code, into, hero->numberLaneNew, at.y, TrackSpeed(engine));
  else if (lapses == 0)
    engine::Log::Infof("autoplay: crash (%s) in %s at %.1f, lane %d, height %.1f, speed %.1f", kind, code, into,
                       hero->numberLaneNew, at.y, TrackSpeed(engine));
  else
    engine::Log::Infof("autoplay: crash (%s) in %s at %.1f, lane %d, height %.1f, speed %.1f, %.1f s after a lapse",
                       kind, code, into, hero->numberLaneNew, at.y, TrackSpeed(engine), sinceLapse);
}

void Autoplay::Tutorial(engine::Engine& engine, engine::input::InputSystem& input, float dangerZ) {
  (void)dangerZ;
  game::HeroController* hero = Hero();
  if (!hero || !hero->doneMoveLeftRight || !hero->doneJumpHero || hero->isDown) return;
  const double now = engine.Time().unscaledTime;
  waitUntil_ = now + kTutorialPause;
  switch (Modules::stepGuide) {
    case 0: Send(input, Gesture::Left); break;
    case 1: Send(input, Gesture::Right); break;
    case 2: Send(input, Gesture::Up); break;
    case 3: Send(input, Gesture::Down); break;
    case 4: Send(input, Gesture::DoubleTap); break;
    default: {
      // The last hint asks for the head-start button.
      engine::GameObject* button = game::BoostButtons::FindButton(game::ButtonItemBuy::kHeadStart);
      const auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
      if (!rect || !Modules::allowUseHoverbike) return;
      const engine::ui::Rect bounds = rect->PixelBounds();
      TapAt(input, {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
      break;
    }
  }
}

}  // namespace game::app
