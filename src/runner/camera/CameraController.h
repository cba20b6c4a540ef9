#pragma once
#include <cstdint>
// The main camera's follower. It waits until the camera's menu animation has reached its running
// pose ("CameraMenuRun"), then follows the hero every frame with a damped spring at a fixed offset,
// lowering its height under roofs. It can be parked at a pose for a while, or turned to follow
// another object (a gate's follow point).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "runner/camera/CameraSpring.h"
#include "runner/hero/HeroLinks.h"

namespace game {

class CameraController final : public engine::Component, public HeroCameraLink {
  ENGINE_COMPONENT(CameraController)
 public:
  // The camera's menu animation: the menu view, and the state in which it has reached the running
  // pose after the trigger "TriPlay".
  static constexpr const char* kMenuState = "CameraMenuIdle";
  static constexpr const char* kMenuRunState = "CameraMenuRun";
  static constexpr const char* kPlayTrigger = "TriPlay";

  // ---- template settings ----
  float timeFollow = 0.25f;             // smooth time of the spring, seconds
  engine::Vector3 originPoint{0, 0, 0}; // start pose (world position), then the follow offset
  engine::Vector3 originAngle{0, 0, 0}; // start pose (Euler degrees), then the angle offset

  // ---- state ----
  float originTimeFollow = 0.25f;
  engine::Vector3 originDeltaPoint{0, 0, 0};
  engine::Vector3 deltaPoint{0, 0, 0};
  engine::Vector3 deltaAngle{0, 0, 0};
  bool mesStartFollow = false;
  engine::Vector3 velocityPoint{0, 0, 0};
  engine::Vector3 velocityRotate{0, 0, 0};
  engine::Ref<engine::GameObject> objectFollow;
  bool allowFollow = true;
  // Fixed values of the roof compensation (not template settings).
  static constexpr RoofCompensation roof{};

  // ---- operations ----
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& visitor) override;
  static void BindMethods(engine::MethodTable& table);

  // Back to the start pose; following starts again once the menu animation is done.
  void CallStart();
  void ResetTimeFollow() override;
  void SetTimeFollow(float newTimeFollow) override;
  void ResetDeltaPoint() override;
  void UpdateDeltaPoint(const engine::Vector3& addMore);
  void SetObjectFollow(engine::GameObject* newObject);
  // Parks the camera at a pose for timeStay seconds, then follows again with newTimeFollow.
  void SetPointAngle(const engine::Vector3& newPoint, const engine::Vector3& newAngle, float timeStay,
                     float newTimeFollow) override;
  void Shake(float seconds, float strength) override;
  // What the shake adds to the camera's position this frame (zero when still).
  const engine::Vector3& ShakeOffset() const { return shakeApplied_; }
  void ResetPointAngle();
  void StartAllowFollow();
  void CheckDoneAnimation();

 private:
  // The offset from the followed object this frame, with the roof compensation applied.
  engine::Vector3 FollowOffset(const engine::GameObject& followed) const;
  void TakeOriginTimeFollow();
  // Whether an obstacle stands between the followed object's chest and the eye point.
  bool SightBlocked(const engine::Vector3& followed, const engine::Vector3& eye);
  // Moves the eye out of the obstacles within the near plane's reach: under a raised panel (down to
  // underPanel, setting heldUnder) or over anything standing on the ground.
  void KeepEyeClear(engine::Vector3& position, float underPanel, bool& heldUnder);
  // Brings the eye under a roof (a tunnel's) that stands between it and the followed hero's chest.
  void KeepUnderRoof(const engine::Vector3& followed, engine::Vector3& position);

  // Takes last frame's shake back out, so that the spring never follows it, and lays this frame's.
  void ApplyShake(engine::Transform& transform, float dt);
  void Follow(float dt);
  // Raises position, if need be, so that the followed hero's head stays in the upper view.
  void KeepHeadInView(engine::GameObject& followed, engine::Vector3& position);

  float shakeLeft_ = 0, shakeSeconds_ = 0, shakeStrength_ = 0, shakeClock_ = 0;
  engine::Vector3 shakeApplied_{0, 0, 0};
  uint32_t obstacleMask_ = 0;  // the obstacle layer, found on first use
  uint32_t groundMask_ = 0;    // the ground's layer (tunnel roofs), found on first use
  std::vector<engine::Collider*> near_;  // kept between frames: the eye test allocates once
  bool originTaken_ = false;  // originTimeFollow holds the template's follow time
};

}  // namespace game
