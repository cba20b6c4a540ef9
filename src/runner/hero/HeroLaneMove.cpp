// Lane changes: one lane per command, a capped straight-line step per frame, and snapping to an item's lane.
#include "platform/core/Engine.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {

void HeroController::MoveHero(bool moveLeft) {
  if (handleJumpSkisWall != 0) {
    numberLaneNew = numberLaneOld;
    // Riding a wall, a move into that wall goes nowhere.
    if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
  }
  ResetDown(false, false);
  speedMove = numSpeedAct * speedMoveLeftRight;
  ResetCameraFollow();
  oldPointBefore = LanePoint(numberLaneOld);
  doneMoveLeftRight = false;
  // Not clamped: from an edge lane the hero heads for the side wall, which pushes it back.
  numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
  sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
  stopMoveLeftRight = false;
  mesStartMove = true;
  addMoreMove = 0;
}

void HeroController::RunMoveHero(float dt) {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect)
    mesStartMove = false;
  if (stopMoveLeftRight || !mesStartMove) return;
  const engine::Vector3 target = LanePoint(numberLaneNew);
  const engine::Vector3 position = engine::MoveTowards(GetTransform().Position(), target, speedMove * dt);
  PlaceHero(position);
  if ((target.x - position.x) * static_cast<float>(sightCheckMove) <= 0) SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
  handleJumpSkisWall = 0;
  if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->RemoveSpeedSlow();
  mesStartMove = false;
  doneMoveLeftRight = true;
  PlaceHero(LanePoint(numberLaneNew));
  numberLaneOld = numberLaneNew;
  oldPointBefore = GetTransform().Position();
  SetFallingAfterAction(true, true);
  AutoControlLast();
}

void HeroController::SetLaneFollowItem(float pointItems) {
  const int rounded = engine::RoundToInt(pointItems);
  const int lane = rounded < -1 ? -1 : (rounded > 1 ? 1 : 0);
  numberLaneOld = lane;
  numberLaneNew = lane;
  PlaceHero(LanePoint(lane));
  oldPointBefore = GetTransform().Position();
}

}  // namespace game
