// The four swipe commands, the one-slot queue of refused commands and the tutorial steps they advance.
#include "platform/core/Engine.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {
namespace {

bool GuideOn() { return Modules::gameGuide == "YES"; }

// Applies to a swipe that would leave the outermost lane. When this is true the swipe is dropped
// without sound or queueing; on the ordinary track it still goes to MoveHero.
bool EdgeMoveRefused() {
  return GuideOn() || Modules::useBonus || Modules::useJumper || Modules::useRocket || Modules::useCable;
}

}  // namespace

// Outside play the swipe is lost. During a lane change or push-back it is stored as 1 if
// checkMoreMove is set. There is a single slot, so a later refused swipe replaces it: left and
// then up leaves only 3.
void HeroController::MoveLeft(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = 1;
    return;
  }
  // Lanes run from -1 on the left over 0 to 1 on the right, so a negative lane means there is none
  // further left.
  if (numberLaneOld < 0 && EdgeMoveRefused()) return;
  // Comes after the refusals, so a swipe that moves nothing does not advance the tutorial.
  AdvanceGuide(0);
  Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
  MoveHero(true);
  // In a jump or a fall the current clip goes on, and only the position changes. The new state is
  // moveNormalLeft shifted by the offset of the current run state from runNormal, so the side
  // moves in TypeAniRun must keep the same order as the runs.
  if ((doneJumpHero || InItemFlight()) && !checkFalling)
    if (const engine::ClipHandle* clip = SideClipOf(typeAniRun, true))
      CallAniNew(*clip, AniAt(TypeAniRun::moveNormalLeft, AniOffset(typeAniRun, TypeAniRun::runNormal)), false, 0.75f,
                 0, -1);
}

void HeroController::MoveRight(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneMoveLeftRight) {
    if (checkMoreMove) addMoreMove = 2;
    return;
  }
  if (numberLaneOld >= 1 && EdgeMoveRefused()) return;
  AdvanceGuide(1);
  Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
  MoveHero(false);
  if ((doneJumpHero || InItemFlight()) && !checkFalling)
    if (const engine::ClipHandle* clip = SideClipOf(typeAniRun, false))
      CallAniNew(*clip, AniAt(TypeAniRun::moveNormalRight, AniOffset(typeAniRun, TypeAniRun::runNormal)), false,
                 0.75f, 0, -1);
}

void HeroController::MoveUp(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  // A lane change in progress does not block a jump, because doneMoveLeftRight is not tested; an
  // unfinished jump or push-back does.
  if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
    if (checkMoreMove) addMoreMove = 3;
    return;
  }
  AdvanceGuide(2);
  Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
  JumpHero();
  // JumpClipOf receives this variable along with the power flag, and the value it holds afterwards
  // decides between the settings for a power jump and those for an ordinary one.
  TypeAniRun state = TypeAniRun::jumpNormal;
  if (const engine::ClipHandle* clip = JumpClipOf(typeAniRun, Modules::usePower, state)) {
    const bool power = state == TypeAniRun::jumpPower || state == TypeAniRun::jumpMagnetPower;
    CallAniNew(*clip, state, power, power ? 2.0f : 1.75f, 0, -1);
  }
  statusHero = StatusHero::jump;
}

void HeroController::MoveDown(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  // An unfinished jump is no obstacle here, unlike in MoveUp, which is what allows a roll to cut a
  // jump short.
  if (!doneBackHero || isDown || !CheckAniAllowDown()) {
    if (checkMoreMove) addMoreMove = 4;
    return;
  }
  AdvanceGuide(3);
  Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
  SetRigibodyNormal();
  AddForceHero(20);  // a swipe down in the air drops the hero fast
  if (const engine::ClipHandle* clip = DownClipOf(typeAniRun))
    CallAniNew(*clip, AniAt(TypeAniRun::downNormal, AniOffset(typeAniRun, TypeAniRun::runNormal)), false, 1, 0, -1);
  SetColliderRolled(true);
  isDown = true;
  // Ends the jump that the roll interrupts: the jump step has nothing left to run, and the next
  // MoveUp is not refused for doneJumpHero.
  mesStartJump = false;
  doneJumpHero = true;
  // A command queued before the roll is discarded, so it does not run on landing.
  addMoreMove = 0;
  // Rolling during a wall ride leaves the wall. The obstacles nearby are collected first because
  // RunBackHero checks against that list while the hero returns to the old lane.
  if (handleJumpSkisWall != 0) {
    GetCollWhenBack();
    HandleBackHero(1);
  }
}

// Runs the stored command once the hero has landed. Passing true lets a command that is refused
// again go back into the slot.
void HeroController::AutoControlLast() {
  if (Modules::statusGame != StatusGame::play) return;
  // A queued side move towards the edge is not run and stays in the slot.
  switch (addMoreMove) {
    case 1:
      if (numberLaneOld != -1) MoveLeft(true);
      break;
    case 2:
      if (numberLaneOld != 1) MoveRight(true);
      break;
    case 3: MoveUp(true); break;
    case 4: MoveDown(true); break;
    default: break;
  }
}

// ---------------------------------------------------------------- tutorial

void HeroController::AdvanceGuide(int fromStep) {
  // Only the swipe the current step asks for counts. At step 1, which wants a right swipe, a left
  // swipe moves the hero but leaves the tutorial where it is.
  if (!GuideOn() || Modules::stepGuide != fromStep) return;
  struct GuideStep {
    const char* textKey;
    float arrowZ;  // the arrow points left at 0°; negative: hidden
  };
  // Indexed by the step just finished, each entry describes the step that follows. Finishing step
  // 0, the left swipe, shows "playSwipeRight" with the arrow at 180; finishing step 3 hides the
  // arrow through the -1.
  static constexpr GuideStep kNext[] = {
      {"playSwipeRight", 180}, {"playSwipeUp", 270}, {"playSwipeDown", 90}, {"playUseHoverboard", -1}};
  if (fromStep < 0 || fromStep >= 4) return;
  const GuideStep& next = kNext[fromStep];
  // Stored before the panel is looked up, so the tutorial moves on even when there is no panel to
  // update.
  Modules::stepGuide = fromStep + 1;

  engine::GameObject* panel = Modules::panelGameGuide.Get();
  if (!panel) return;
  if (engine::GameObject* label = panel->Find("TextGuide"); label && hooks.showGuideText)
    hooks.showGuideText(*label, next.textKey);
  if (engine::GameObject* arrow = panel->Find("ArrowGuide")) {
    if (next.arrowZ < 0) {
      arrow->SetActive(false);
    } else {
      engine::Vector3 angles = arrow->GetTransform().LocalEulerAngles();
      angles.z = next.arrowZ;
      arrow->GetTransform().SetLocalEulerAngles(angles);
    }
  }
}

void HeroController::RemoveGuide() {
  if (Modules::panelGameGuide) Modules::panelGameGuide->SetActive(false);
  if (engine::GameObject* page = Modules::containMainGame ? Modules::containMainGame->Find("MainCamera") : nullptr)
    page->SendMessage("ShowMissionsChallenge");
}

}  // namespace game
