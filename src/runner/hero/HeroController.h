#pragma once
// The running character: answers the four swipe commands, changes lanes, jumps, rolls, falls, lands,
// is pushed back into its lane after a side contact, classifies its contacts and picks the clip of
// each state. The track scrolls towards it; the hero only moves sideways, up and down.
//
// What a contact or a pick-up does to the run (crash, stumble, power-ups) lives behind
// HeroRunOutcomes; the camera, the track, the fog, the shadow, the page and the race manager are
// reached through the links of HeroLinks.h.
//
// Where its methods live:
//   HeroBalloon.cpp     The balloon flight
//   HeroClips.cpp       Which clip plays in each state, how it is played, and when the running …
//   HeroCommands.cpp    The four swipe commands, the one-slot queue of refused commands and the …
//   HeroContacts.cpp    The hero's physics contacts
//   HeroController.cpp  Creation, the fixed-step and per-frame work, and the state every part shares
//   HeroGround.cpp      The hero's body
//   HeroJump.cpp        Rises
//   HeroLaneMove.cpp    Lane changes
//   HeroLinksUse.cpp    The hero's calls out to the camera, the track, its own run outcomes, its …
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "runner/hero/HeroEnums.h"
#include "runner/hero/HeroLinks.h"
#include "state/Enums.h"

namespace engine::render {
class Texture;
}

namespace game {

class BarrierInformation;

using ClipList = std::vector<engine::ClipHandle>;

class HeroController final : public engine::Component {
  ENGINE_COMPONENT(HeroController)
 public:
  // ---- identity and presentation ----
  std::string idHero = "001";   // the hero's code, matched against Modules::codeHeroUse
  std::string codeBody = "N01"; // the body code item placements are looked up by
  float costHero = 10000;
  int noteHero = 0;
  std::shared_ptr<const engine::render::Texture> iconSale;
  std::vector<engine::Ref<engine::GameObject>> listObjectHide;  // hidden in the intro and board preview
  engine::Ref<engine::GameObject> modelIdelStun, modelIdelWin, modelIdelLose;

  // ---- clips ----
  engine::Ref<engine::ClipPlayer> aniHero;
  engine::ClipHandle aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
      aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus;
  engine::ClipHandle aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftRocket, aniRightRocket,
      aniLeftRocketMagnet, aniRightRocketMagnet, aniLeftSkis, aniRightSkis, aniLeftSkisMagnet, aniRightSkisMagnet;
  engine::ClipHandle aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
  engine::ClipHandle aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper,
      aniFallCable;
  engine::ClipHandle aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
  engine::ClipHandle aniMoveUp, aniMoveDown, aniDriver;
  engine::ClipHandle aniIdleMenu, aniActionMenu, aniOhNoMenu, aniSideLeft, aniSideRight, aniCallSkis;
  engine::ClipHandle aniIdleStun;  // the stunned-idle model's dizzy sway on the results page after a run
  // Alternatives: one is picked at random each time.
  ClipList aniJumpNormal, aniJumpMagnet, aniJumpSkis, aniJumpSkisMagnet, aniJumpPower, aniJumpMagnetPower,
      aniJumpSkisPower, aniJumpSkisMagnetPower;
  ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
  ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;

  // ---- tuning ----
  float numSpeedAni = 3;         // clip speed factor
  float numSpeedAct = 2;         // factor on every motion speed and on the push-down force
  float moveLeftRight = 5;       // lane width: lane n is at x = n × moveLeftRight
  float speedMoveLeftRight = 1;  // lane change, × numSpeedAct units per second
  float speedMoveBack = 1;       // push-back, × numSpeedAct × the caller's factor
  float jumpNormalHeight = 5, speedJumpNormal = 1;    // above take-off
  float jumpPowerHeight = 7, speedJumpPower = 1;      // above take-off, super sneakers
  float jumpRocketHeight = 20, speedJumpRocket = 1;   // absolute, jetpack
  float jumpJumperHeight = 20, speedJumpJumper = 1;   // absolute, trampoline
  float jumpCableHeight = 20, speedJumpCable = 1;     // absolute, hoverbike
  float jumpBonusHeight = 10, speedJumpBonus = 1;     // absolute, bonus-road launch
  float balloonHeight = 100, speedBalloonFly = 1;     // absolute, balloon
  float timeFlying = 0;  // hover time at the balloon's top

  // ---- references ----
  engine::Ref<engine::GameObject> pointCheckRay;  // the vertical probes start here
  engine::Ref<engine::GameObject> pointShowHero;  // marker for the start intro
  engine::Ref<engine::GameObject> mySkis;         // the hoverboard template given to this hero
  engine::Ref<engine::GameObject> myCollider;     // the body collider's object; shrinks during a roll

  StatusHero statusHero = StatusHero::run;
  bool hideMeshBonus = false;
  HeroSceneHooks hooks;

  // ---- operations ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void VisitRefs(engine::RefVisitor& visitor) override;
  static void BindMethods(engine::MethodTable& table);

  void ReStart();
  void SetupShowMenu(int indexValue);
  bool IsShowMenu() const { return onlyShowMenu > 0; }

  // The four commands; checkMoreMove lets a refused command wait in the one-slot queue.
  void MoveLeft(bool checkMoreMove);
  void MoveRight(bool checkMoreMove);
  void MoveUp(bool checkMoreMove);
  void MoveDown(bool checkMoreMove);
  // The command waiting in the queue: 0 none, 1 left, 2 right, 3 up, 4 down.
  int QueuedMove() const { return addMoreMove; }

  void MoveHero(bool moveLeft);
  void JumpHero();
  void SetLaneFollowItem(float pointItems);
  void BackHero(float timeMore);
  void HandleBackHero(float timeMore);
  void GetCollWhenBack();
  engine::Vector3 GetOldPoint() const { return oldPointBefore; }

  void AddForceHero(float value);
  void RemoveForceHero(bool sleep);
  void SetRigibodyNormal();
  bool CheckNearGround(float heightCheck);
  float GetGroundNear();
  void FollowGroundUp();
  // Brings a falling hero down under a roof coming at him (a tunnel's mouth) before it reaches him.
  void DropUnderRoofAhead();

  void CallAniNew(const engine::ClipHandle& aniClip, TypeAniRun typeAni, bool loopAni, float speedMore,
                  float speedAdd, float maxSpeed);
  float CallAniMenu(const engine::ClipHandle& aniClip, float speedAni, bool loopAni);
  void ReturnRunBasic();
  void SetReturnRunBasic(bool autoReturn);
  bool CheckAniRunBasic() const;
  bool CheckAniAllowReturnRun() const;
  bool CheckAniAllowJump() const;
  bool CheckAniAllowDown() const;
  bool CheckAniAllowSkis() const;
  // The running clip of a style (runNormal … runJumper), or null.
  const engine::ClipHandle* RunClipOf(TypeAniRun style) const;
  // Plays the running clip of typeAniRun, looping.
  void PlayRunClip();

  bool ResetDown(bool addFore, bool checkDown);
  bool SetFallingAfterAction(bool addFore, bool checkDown);
  void SetAniFalling();
  void SetAniAfterFall();
  void HandleOnTerrain();
  void AutoControlLast();
  void ResetStatus();

  void FlyBalloon();
  void SetFallBalloon();
  void RemoveGuide();

  // ---- state read by other parts and tests ----
  TypeAniRun mesAniRunNow = TypeAniRun::runNormal;
  TypeAniRun typeAniRun = TypeAniRun::runNormal;
  TypeCollider typeCollider = TypeCollider::front;
  int numberLaneOld = 0, numberLaneNew = 0;
  bool isDown = false;
  bool mesStartMove = false, doneMoveLeftRight = true, stopMoveLeftRight = false;
  bool mesStartJump = false, doneJumpHero = true;
  bool checkFalling = false;
  bool mesStartBack = false, doneBackHero = true;
  bool overBonusRoad = false;
  int handleJumpSkisWall = 0;  // hoverboard wall ride: 1 on a left wall, 2 on a right wall
  bool isFlying = false, mesFlyBalloon = false;
  float maxHeightJump = 100;
  engine::Vector3 oldPointBefore{0, 0, 0};
  uint64_t checkEnterExitCol = 0;  // instance id of the object stood on
  std::vector<engine::Ref<engine::Collider>> listCollCheck;
  std::string valueChallenge;
  int indexChallenge = -1;
  engine::Ref<engine::GameObject> itemCamera, skisHide, skisNow, myHotAirBalloon;
  float originScaleY = 1, originScaleX = 1, originPointY = 0.5f;

 private:
  // Frame-step parts.
  void RunMoveHero(float dt);
  void RunJumpHero(float dt);
  void SetFallJumpHero(float dt);
  bool HoldAtBonusRoad();
  void RunBackHero(float dt);
  void SetDoneMoveLeftRight();
  void SetDoneBackHero();
  void RunFlyBalloon(float dt);
  void LeaveTrack();

  // Contacts.
  void HandleSideContact(bool leftSide, const BarrierInformation* barrier);
  void CrashWhileBack();

  // Clips of families.
  const engine::ClipHandle* SideClipOf(TypeAniRun style, bool left);
  const engine::ClipHandle* JumpClipOf(TypeAniRun style, bool power, TypeAniRun& state);
  const engine::ClipHandle* DownClipOf(TypeAniRun style);
  const engine::ClipHandle* FallClipOf(TypeAniRun style) const;
  const engine::ClipHandle* PickClip(const ClipList& list);
  void PlayClip(const engine::ClipHandle& clip, float speed, bool loop);

  // Tutorial.
  void AdvanceGuide(int fromStep);

  // Collider size during a roll.
  void SetColliderRolled(bool rolled);
  bool InItemFlight() const;
  float HeroY() const;
  void PlaceHero(const engine::Vector3& position);
  engine::Vector3 LanePoint(int lane) const;

  // Links.
  HeroRunOutcomes* Outcomes() const;
  HeroCameraLink* CameraLink() const;
  void SendToCamera(const char* method, const engine::MethodArg& arg = {}) const;
  void SetCameraFog(bool enabled) const;
  void ResetCameraFollow() const;
  void LowerCameraPitch(float dt) const;
  void InvokeOnHero(const char* method, float delay, float period);
  void CancelHeroCalls();
  void SetHeroShadow(bool active);
  void SetHeroChildrenActive(bool active);

  int onlyShowMenu = 0;
  int addMoreMove = 0;
  float speedMove = 1;
  int sightCheckMove = 1;
  float speedJump = 1;
  float timeLerpJump = 100;
  float timeBeginJump = 0;
  float timeFallJumper = 2, countTimeFallJumper = 0;
  float timeFallPower = 0.3f, countTimeFallPower = 0;
  float timeFallNormal = 0.2f, countTimeFallNormal = 0;
  float speedBack = 1;
  int sightCheckBack = 1;
  float speedFlying = 1;
  float runTimeFlying = 0;

  engine::Ref<engine::RigidBody> body_;
  uint32_t terrainMask_ = 0;  // the ground's layer (tunnel roofs), found on first use
  engine::Ref<engine::GameObject> camera_;   // the scene's main camera object
  std::vector<engine::Collider*> overlapScratch_;  // kept between push-backs
};

}  // namespace game
