#pragma once
// The chaser: runs behind the hero and replays the hero's recorded positions and movement states a
// fixed number of physics steps later, so it swerves, jumps and falls where the hero did. It keeps
// one of two depths behind the hero, near or far, as Modules::distanceEnemy says, and plays a clip
// of its own when the run ends.
//
// Where its methods live:
//   EnemyClips.cpp       Which clip the chaser plays for each replayed movement state, and how
//   EnemyController.cpp  Creation, the replay of the hero's moves, catching up and falling back
#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "runner/chaser/EnemyReplayQueue.h"
#include "runner/hero/HeroEnums.h"

namespace game {

class HeroController;

class EnemyController final : public engine::Component {
  ENGINE_COMPONENT(EnemyController)
 public:
  // ---- template settings ----
  engine::Ref<engine::ClipPlayer> aniEnemy;
  engine::ClipHandle aniRun, aniJump, aniFall;  // mirrored from the hero
  engine::ClipHandle aniStan, aniAttack;        // end of a run: stunned, caught the hero
  engine::ClipHandle aniIdleStart;              // standing before the run starts
  float numEditSpeed = 0.75f;                   // clip speed factor
  int timeDelayFollow = 10;                     // length of the replay queue, in physics steps
  bool playAudio = true;                        // depth changes play a sound
  int speedMoveNearFar = 15;                    // depth speed × Modules::speedGame, units per second
  float pointZNear = -4;                        // the larger of the two: both lie behind the hero
  float pointZFar = -25;
  float pointX = 0;                             // sideways position at the start of a run

  // ---- state ----
  StatusHero mesRunAniNow = StatusHero::run;  // the movement state to show now
  StatusHero mesRunAniOld = StatusHero::run;  // the state last shown
  engine::Vector3 detalPoint{0, 0, 0};        // hero position minus chaser position at the last restart
  // The hero's recorded positions and states, oldest first; filled and emptied together.
  ReplayQueue<engine::Vector3> stepHero;
  ReplayQueue<StatusHero> aniHero;
  int oldDistanceEnemy = 1;                   // the last non-zero chaser distance acted on
  bool mesMoveNearFar = false;                // a depth move is running
  bool overGame = false;                      // the end-of-run clip has been started
  engine::Ref<HeroController> myHero;
  engine::Vector3 pointNewEnemy{0, 0, 0};     // where the chaser heads sideways and vertically
  float speedMove = 1;                        // speed of the current depth move
  float pointFinalMove = 1;                   // target depth of the current depth move
  int sightCheckMove = 1;                     // +1 towards pointZNear, -1 towards pointZFar

  // ---- operations ----
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& visitor) override;
  static void BindMethods(engine::MethodTable& table);

  // New run (firstStart false: also starts the running clip) or continue.
  void ReStart(bool firstStart);
  // Puts the chaser at the depth for the current distance and shows or hides it.
  void SetNearFarPoint(bool newPointX);
  void ShowMesh();
  void HideMesh();

  void CallAniNew(const engine::ClipHandle& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                  float speedAdd, float maxSpeed);
  // Plays a clip at a speed, keeping its wrap mode and time; its play time in seconds (0 without it).
  float CallAniMenu(const engine::ClipHandle& aniClip, float speedAni);
  void PlayAnimation();
  void ReturnRunBasic();

  void MoveNearFarFollow();
  void RunMoveNearFarFollow(float dt);

 private:
  bool Following() const;
  void ReactToRunEnd();
  engine::Vector3 HeroPosition() const;
};

}  // namespace game
