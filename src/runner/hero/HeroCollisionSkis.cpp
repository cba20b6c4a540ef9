// The hoverboard against obstacles: absorbing a crash, clearing the way ahead, and riding along a
// board-friendly wall.
#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroCollisions.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/items/ItemClearing.h"
#include "state/Modules.h"

namespace game {

// Spends the board to keep the run going. Reached from ColliderFront, and from the push-back in
// HeroController when the hero hits something a second time while on the board.
void HeroCollisions::RebornSkis() {
  HeroController* hero = Hero();
  if (!hero) return;
  if (Modules::parSkisCollider)
    if (auto* effect = Modules::parSkisCollider->GetComponentInChildren<engine::ParticleEmitter>(true)) effect->Play();
  Modules::PlayAudioClipFree(Modules::audioParColSkis, false);

  // Clear the way: obstacles and pick-ups around the hero go, gates and tunnel markers stay.
  const engine::GameObject* centre = Modules::mainCharacter ? Modules::mainCharacter.Get() : &Owner();
  // The reach grows with the game speed, because a faster hero meets the next obstacle sooner: a
  // rangeReborn of 20 at speedGame 1.5 clears with 30.
  ClearItemsAndBarriers(centre->GetTransform().Position(), Modules::rangeReborn * Modules::speedGame);

  if (HeroPowerUps* powerUps = PowerUps()) powerUps->EndSkisByTimer();
  // Back to the highest value UpdateFarEnemy allows, so it again takes two stumbles in quick
  // succession to be caught.
  Modules::distanceEnemy = 2;
  hero->statusHero = StatusHero::run;
}

// Records the side in handleJumpSkisWall, 1 for left and 2 for right. While it is not 0,
// HandleSideContact ignores further side contacts; SetDoneBackHero puts it back to 0.
void HeroCollisions::StartSkisWallRide(bool leftSide) {
  HeroController* hero = Hero();
  if (!hero) return;
  hero->JumpHero();
  const bool magnet = Modules::useMagnet;
  if (leftSide) {
    hero->handleJumpSkisWall = 1;
    if (magnet)
      hero->CallAniNew(hero->aniLeftSkisWallMagnet, TypeAniRun::wallLeftSkisMagnet, false, 1, 0, -1);
    else
      hero->CallAniNew(hero->aniLeftSkisWall, TypeAniRun::wallLeftSkis, false, 1, 0, -1);
  } else {
    hero->handleJumpSkisWall = 2;
    if (magnet)
      hero->CallAniNew(hero->aniRightSkisWallMagnet, TypeAniRun::wallRightSkisMagnet, false, 1, 0, -1);
    else
      hero->CallAniNew(hero->aniRightSkisWall, TypeAniRun::wallRightSkis, false, 1, 0, -1);
  }
  if (hero->skisNow) hero->skisNow->SendMessage("PlayParticle", leftSide);
  // Closes the lane change that led to the wall. MoveLeft and MoveRight refuse to run while
  // doneMoveLeftRight is false, so the hero could not steer off the wall otherwise.
  hero->doneMoveLeftRight = true;
  hero->stopMoveLeftRight = true;
}

}  // namespace game
