// Which clip the chaser plays for each replayed movement state, and how.
#include <cmath>

#include "runner/chaser/EnemyController.h"
#include "state/Modules.h"

namespace game {
namespace {

void PlayClip(engine::ClipPlayer& player, const engine::ClipHandle& clip, float speed, bool loop) {
  engine::ClipState* state = player.GetState(clip->Name());
  if (!state) state = player.AddClip(clip);  // content adds every clip up front; this is the fallback
  if (!state) return;
  state->SetSpeed(speed);
  state->SetTime(0);
  state->SetWrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
  player.Play(clip->Name());
}

}  // namespace

void EnemyController::CallAniNew(const engine::ClipHandle& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
  if (!aniEnemy || !aniClip) return;
  mesRunAniNow = typeAni;
  float speed = numEditSpeed * speedMore + speedAdd;
  if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
  PlayClip(*aniEnemy, aniClip, speed, loopAni);
}

float EnemyController::CallAniMenu(const engine::ClipHandle& aniClip, float speedAni) {
  if (!aniEnemy || !aniClip) return 0;
  engine::ClipState* state = aniEnemy->GetState(aniClip->Name());
  if (!state) state = aniEnemy->AddClip(aniClip);
  if (!state) return 0;
  state->SetSpeed(speedAni);
  aniEnemy->Play(aniClip->Name());
  // A clip at speed 0 stands still; report no play time rather than an infinite one.
  if (speedAni == 0) return 0;
  return aniClip->Length() / std::fabs(speedAni);
}

void EnemyController::PlayAnimation() {
  switch (mesRunAniNow) {
    case StatusHero::fall: CallAniNew(aniFall, StatusHero::fall, false, 1, 0, -1); break;
    case StatusHero::jump: CallAniNew(aniJump, StatusHero::jump, false, 1, 0, -1); break;
    case StatusHero::run:
      CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
      break;
    default: break;  // other states keep the clip that plays
  }
}

// A finished jump clip starts again while the replayed state is still a jump; after a fall the
// chaser holds its last pose until the state changes.
void EnemyController::ReturnRunBasic() {
  if (Modules::statusGame == StatusGame::over) return;
  if (aniEnemy && aniEnemy->IsPlaying()) return;
  if (mesRunAniNow == StatusHero::fall) return;
  PlayAnimation();
}

}  // namespace game
