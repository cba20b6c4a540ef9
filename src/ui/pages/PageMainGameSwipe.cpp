// The touch recogniser of the main page: one swipe per press (left, right, up, down) and the double
// tap that calls the hoverboard. Distances are reference pixels of a 480 x 800 screen, scaled to
// the real one: horizontal ones by width, vertical ones by height.
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "state/replay/RunTap.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

constexpr float kDoubleTapRadius = 10;     // reference pixels (measured with the width scale)
constexpr float kDoubleTapSeconds = 0.25f;
const engine::Vector2 kNoTap{-1000, -1000};

}  // namespace

void PageMainGame::UpdateValueSensitivity() {
  const auto offset = static_cast<float>(Modules::SensitivitySwipeOffset());
  minSwipeDistY = originSwipeDistY + offset;
  minSwipeDistX = originSwipeDistX + offset;
}

engine::Vector2 PageMainGame::ScreenSize() const {
  if (const auto* input = engine::Engine::Get().GetSystem<engine::input::InputSystem>())
    return {static_cast<float>(input->ScreenWidth()), static_cast<float>(input->ScreenHeight())};
  return Modules::KTCScenes;
}

void PageMainGame::ReadTouchSurface(engine::Vector2& pointer) const {
  if (const engine::ui::PointerListener* surface = touchSurface.Get()) pointer = surface->LastEvent().position;
}

void PageMainGame::InputButtonDown() {
  engine::Vector2 pointer = startPos;
  ReadTouchSurface(pointer);
  if (const engine::ui::PointerListener* surface = touchSurface.Get()) pressTouchId_ = surface->LastEvent().touchId;
  PointerDown(pointer);
}

void PageMainGame::InputButtonStay() {
  // The recogniser follows one pointer: another finger resting on the screen is not a swipe.
  if (const engine::ui::PointerListener* surface = touchSurface.Get())
    if (surface->LastEvent().touchId != pressTouchId_) return;
  engine::Vector2 pointer = startPos;
  ReadTouchSurface(pointer);
  PointerHeld(pointer);
}

void PageMainGame::InputButtonUp() {
  firstSwipe = false;
  oldSwipe.clear();
}

void PageMainGame::ResetDoubleTap() { oldTap = kNoTap; }

void PageMainGame::PointerDown(engine::Vector2 pointer) {
  const engine::Vector2 screen = ScreenSize();
  const float radius = screen.x / Modules::KTCScenes.x * kDoubleTapRadius;
  if (glm::distance(oldTap, pointer) > radius) {
    oldTap = pointer;
    // Only the newest first tap may be forgotten: a reset left over from an earlier tap would
    // otherwise clear this one early and lose a genuine double tap.
    CancelInvoke("ResetDoubleTap");
    Invoke("ResetDoubleTap", kDoubleTapSeconds);
  } else {
    UseSkisOnHero();
    oldTap = kNoTap;
  }
  startPos = pointer;
  firstSwipe = true;
}

void PageMainGame::PointerHeld(engine::Vector2 pointer) {
  if (!firstSwipe) return;
  const engine::Vector2 screen = ScreenSize();
  const float moveX = pointer.x - startPos.x;
  const float moveY = pointer.y - startPos.y;
  const float dx = std::fabs(moveX);
  const float dy = std::fabs(moveY);
  if (dx > dy) {
    if (dx <= minSwipeDistX * screen.x / Modules::KTCScenes.x) return;
    if (moveX > 0)
      FireSwipe("right", SwipeKind::right);
    else
      FireSwipe("left", SwipeKind::left);
  } else {
    // A tie is judged vertically; a threshold of zero or less never fires without movement.
    if (dy <= minSwipeDistY * screen.y / Modules::KTCScenes.y || dy == 0) return;
    if (moveY > 0)
      FireSwipe("up", SwipeKind::up);
    else
      FireSwipe("down", SwipeKind::down);
  }
}

void PageMainGame::FireSwipe(const char* direction, SwipeKind kind) {
  const bool checkMoreMove = oldSwipe.empty();
  oldSwipe = direction;
  firstSwipe = false;
  // A press that became a swipe is no tap: a quick second swipe from the same spot (every key's
  // swipe starts at the screen centre) must not make a double tap and call the hoverboard.
  oldTap = kNoTap;
  if (!replay::PassRunAction(RunActionOf(kind), checkMoreMove)) return;
  PlaySwipe(kind, checkMoreMove);
}

replay::RunAction PageMainGame::RunActionOf(SwipeKind kind) {
  switch (kind) {
    case SwipeKind::left: return replay::RunAction::SwipeLeft;
    case SwipeKind::right: return replay::RunAction::SwipeRight;
    case SwipeKind::up: return replay::RunAction::SwipeUp;
    case SwipeKind::down: return replay::RunAction::SwipeDown;
    case SwipeKind::doubleTap: break;
  }
  return replay::RunAction::DoubleTap;
}

void PageMainGame::PlaySwipe(SwipeKind kind, bool checkMoreMove) {
  if (kind == SwipeKind::doubleTap) {
    PlayDoubleTap();
    return;
  }
  ++Stats().swipes[static_cast<size_t>(kind)];
  HeroController* hero = MainHero();
  if (!hero) return;
  switch (kind) {
    case SwipeKind::left: hero->MoveLeft(checkMoreMove); break;
    case SwipeKind::right: hero->MoveRight(checkMoreMove); break;
    case SwipeKind::up: hero->MoveUp(checkMoreMove); break;
    case SwipeKind::down: hero->MoveDown(checkMoreMove); break;
    case SwipeKind::doubleTap: break;
  }
}

void PageMainGame::UseSkisOnHero() {
  if (replay::PassRunAction(replay::RunAction::DoubleTap, false)) PlayDoubleTap();
}

void PageMainGame::PlayDoubleTap() {
  ++Stats().swipes[static_cast<size_t>(SwipeKind::doubleTap)];
  // The hoverboard belongs to the hero's power-ups, which answer the call by name.
  if (Modules::mainCharacter) Modules::mainCharacter->SendMessage("UseSkis");
}

}  // namespace game
