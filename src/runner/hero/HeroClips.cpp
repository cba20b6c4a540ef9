// Which clip plays in each state, how it is played, and when the running clip comes back.
#include <cmath>

#include "platform/core/Engine.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {

void HeroController::PlayClip(const engine::ClipHandle& clip, float speed, bool loop) {
  engine::ClipState* state = aniHero->GetState(clip->Name());
  if (!state) state = aniHero->AddClip(clip);  // content adds every clip up front; this is the fallback
  if (!state) return;
  state->SetSpeed(speed);
  state->SetTime(0);
  state->SetWrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
  aniHero->Play(clip->Name());
}

void HeroController::CallAniNew(const engine::ClipHandle& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
  if (!aniHero || !aniClip) return;
  mesAniRunNow = typeAni;
  float speed = numSpeedAni * speedMore + speedAdd;
  if (maxSpeed != -1 && speed > maxSpeed) speed = maxSpeed;
  PlayClip(aniClip, speed, loopAni);
}

float HeroController::CallAniMenu(const engine::ClipHandle& aniClip, float speedAni, bool loopAni) {
  if (!aniHero || !aniClip) return 0;
  PlayClip(aniClip, speedAni, loopAni);
  // A clip at speed 0 stands still; report no play time rather than an infinite one.
  if (speedAni == 0) return 0;
  return aniClip->Length() / std::fabs(speedAni);
}

// ---------------------------------------------------------------- clip-state rules

bool HeroController::CheckAniRunBasic() const {
  return AniInRange(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
  return !AniInRange(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

bool HeroController::CheckAniAllowJump() const {
  return !AniInRange(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !InItemFlight();
}

bool HeroController::CheckAniAllowDown() const { return !InItemFlight(); }

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !InItemFlight(); }

void HeroController::ReturnRunBasic() {
  const bool playing = aniHero && aniHero->IsPlaying();
  if (playing) return;
  if (Modules::statusGame == StatusGame::flyScene) {
    if (mesAniRunNow == TypeAniRun::balloonDown) {
      // The ride is over: back in play first, so the running clip plays at once.
      Modules::statusGame = StatusGame::play;
      SetReturnRunBasic(true);
    } else if (mesAniRunNow == TypeAniRun::balloonUp) {
      CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
      // Without a driver clip the flight still runs once, and the landing still finds its state.
      mesAniRunNow = TypeAniRun::balloonDriver;
      FlyBalloon();
    }
  }
  if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB)
    if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->ShowPanelCrack();
  if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic()) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
  if (ResetDown(true, true)) return;  // a roll ended and a fall began
  if (overBonusRoad) return;
  if (autoReturn && !CheckAniAllowReturnRun()) return;  // a finished jump or fall clip waits for the landing

  if (mesAniRunNow == TypeAniRun::callSkis) {
    if (typeAniRun == TypeAniRun::runSkisMagnet)
      CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    else if (typeAniRun == TypeAniRun::runSkis)
      CallAniNew(aniRunSkis, TypeAniRun::runSkis, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
    if (HeroRunOutcomes* outcomes = Outcomes()) outcomes->RemoveSpeedSlow();
    statusHero = StatusHero::run;
    return;
  }

  PlayRunClip();
  if ((typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) && skisHide)
    skisHide->SetActive(true);
  statusHero = StatusHero::run;
  AutoControlLast();
}

// ---------------------------------------------------------------- clips of each family

const engine::ClipHandle* HeroController::RunClipOf(TypeAniRun style) const {
  switch (style) {
    case TypeAniRun::runNormal: return &aniRunNormal;
    case TypeAniRun::runMagnet: return &aniRunMagnet;
    case TypeAniRun::runSkis: return &aniRunSkis;
    case TypeAniRun::runSkisMagnet: return &aniRunSkisMagnet;
    case TypeAniRun::runRocket: return &aniRunRocket;
    case TypeAniRun::runRocketMagnet: return &aniRunRocketMagnet;
    case TypeAniRun::runCable: return &aniRunCable;
    case TypeAniRun::runCableMagnet: return &aniRunCableMagnet;
    case TypeAniRun::runJumper: return &aniRunJumper;
    default: return nullptr;
  }
}

void HeroController::PlayRunClip() {
  // During the balloon ride its clips lead the flight (rise, hang, let go): a running clip in their
  // place would leave the phase waiting for a clip end that never comes. The style is kept and
  // played once the hero lands.
  if (Modules::statusGame == StatusGame::flyScene) return;
  if (const engine::ClipHandle* clip = RunClipOf(typeAniRun))
    CallAniNew(*clip, typeAniRun, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

const engine::ClipHandle* HeroController::PickClip(const ClipList& list) {
  if (list.empty()) return nullptr;
  int index = engine::Engine::Get().Rand().Range(0, static_cast<int>(list.size()));
  return &list[static_cast<size_t>(index)];
}

const engine::ClipHandle* HeroController::SideClipOf(TypeAniRun style, bool left) {
  switch (style) {
    case TypeAniRun::runNormal: return left ? &aniLeftNormal : &aniRightNormal;
    case TypeAniRun::runMagnet: return left ? &aniLeftMagnet : &aniRightMagnet;
    case TypeAniRun::runSkis: return left ? &aniLeftSkis : &aniRightSkis;
    case TypeAniRun::runSkisMagnet: return left ? &aniLeftSkisMagnet : &aniRightSkisMagnet;
    case TypeAniRun::runRocket: return left ? &aniLeftRocket : &aniRightRocket;
    case TypeAniRun::runRocketMagnet: return left ? &aniLeftRocketMagnet : &aniRightRocketMagnet;
    case TypeAniRun::runCable: return PickClip(left ? aniLeftCable : aniRightCable);
    case TypeAniRun::runCableMagnet: return PickClip(left ? aniLeftCableMagnet : aniRightCableMagnet);
    default: return nullptr;  // no side clips for the trampoline
  }
}

const engine::ClipHandle* HeroController::JumpClipOf(TypeAniRun style, bool power, TypeAniRun& state) {
  switch (style) {
    case TypeAniRun::runNormal:
      state = power ? TypeAniRun::jumpPower : TypeAniRun::jumpNormal;
      return PickClip(power ? aniJumpPower : aniJumpNormal);
    case TypeAniRun::runMagnet:
      state = power ? TypeAniRun::jumpMagnetPower : TypeAniRun::jumpMagnet;
      return PickClip(power ? aniJumpMagnetPower : aniJumpMagnet);
    case TypeAniRun::runSkis:
      state = power ? TypeAniRun::jumpSkisPower : TypeAniRun::jumpSkis;
      return PickClip(power ? aniJumpSkisPower : aniJumpSkis);
    case TypeAniRun::runSkisMagnet:
      state = power ? TypeAniRun::jumpSkisMagnetPower : TypeAniRun::jumpSkisMagnet;
      return PickClip(power ? aniJumpSkisMagnetPower : aniJumpSkisMagnet);
    default: return nullptr;
  }
}

const engine::ClipHandle* HeroController::DownClipOf(TypeAniRun style) {
  switch (style) {
    case TypeAniRun::runNormal: return PickClip(aniDownNormal);
    case TypeAniRun::runMagnet: return PickClip(aniDownMagnet);
    case TypeAniRun::runSkis: return PickClip(aniDownSkis);
    case TypeAniRun::runSkisMagnet: return PickClip(aniDownSkisMagnet);
    default: return nullptr;
  }
}

const engine::ClipHandle* HeroController::FallClipOf(TypeAniRun style) const {
  switch (style) {
    case TypeAniRun::runNormal: return &aniFallNormal;
    case TypeAniRun::runMagnet: return &aniFallMagnet;
    case TypeAniRun::runSkis: return &aniFallSkis;
    case TypeAniRun::runSkisMagnet: return &aniFallSkisMagnet;
    default: return nullptr;
  }
}

}  // namespace game
