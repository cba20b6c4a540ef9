/*
 * Shapes poses and turns rows of them into animation clips. Legs, Arms and Mirrored set or derive
 * joint angles in a Pose; MakePoseClip then writes one curve per joint and axis, with position
 * curves for the hips and the board bone. The skeleton supplies the paths that address the curves
 * and the rest positions that offsets are added to.
 */
#include "content/hero/HeroPose.h"

#include <memory>
#include <vector>

namespace game::hero {

// Touches only the x angles, so a y or z set earlier by Rot survives. The feet are overwritten
// too: upper -20 and lower 40 give a foot angle of -10, so a Rot meant for a foot must come after
// this call.
Pose& Pose::Legs(float upperL, float lowerL, float upperR, float lowerR) {
  angles[kLegUpperL].x = upperL;
  angles[kLegLowerL].x = lowerL;
  angles[kLegUpperR].x = upperR;
  angles[kLegLowerR].x = lowerR;
  // Keep the soles roughly level with the ground.
  angles[kFootL].x = -(upperL + lowerL) * 0.5f;
  angles[kFootR].x = -(upperR + lowerR) * 0.5f;
  return *this;
}

// Replaces the whole angle of each of these joints, so an earlier Rot on them is lost. The spread
// has opposite signs because outward is negative z on the left and positive on the right.
Pose& Pose::Arms(float upperL, float lowerL, float upperR, float lowerR, float spread) {
  angles[kArmUpperL] = engine::Vector3(upperL, 0, -spread);
  angles[kArmLowerL] = engine::Vector3(lowerL, 0, 0);
  angles[kArmUpperR] = engine::Vector3(upperR, 0, spread);
  angles[kArmLowerR] = engine::Vector3(lowerR, 0, 0);
  return *this;
}

Pose Pose::Mirrored() const {
  static constexpr std::pair<Joint, Joint> kPairs[] = {{kArmUpperL, kArmUpperR}, {kArmLowerL, kArmLowerR},
                                                       {kHandL, kHandR},         {kLegUpperL, kLegUpperR},
                                                       {kLegLowerL, kLegLowerR}, {kFootL, kFootR}};
  Pose mirrored = *this;
  // Joints on the middle line have no partner to swap with, but still get the sign change below: a
  // head at (25, 20, 10) becomes (25, -20, -10).
  for (const auto& [left, right] : kPairs) std::swap(mirrored.angles[left], mirrored.angles[right]);
  // Reflecting across the body's middle plane turns y and z rotations the other way.
  for (engine::Vector3& angle : mirrored.angles) angle = engine::Vector3(angle.x, -angle.y, -angle.z);
  mirrored.hips.x = -hips.x;
  mirrored.board.x = -board.x;
  return mirrored;
}

engine::ClipHandle MakePoseClip(const std::string& name, engine::WrapMode wrap, std::initializer_list<TimedPose> poses,
                                engine::KeyInterpolation interpolation) {
  auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
  static constexpr engine::AnimatedProperty kRotation[] = {engine::AnimatedProperty::RotationX,
                                                            engine::AnimatedProperty::RotationY,
                                                            engine::AnimatedProperty::RotationZ};
  static constexpr engine::AnimatedProperty kPosition[] = {engine::AnimatedProperty::PositionX,
                                                            engine::AnimatedProperty::PositionY,
                                                            engine::AnimatedProperty::PositionZ};
  for (int j = 0; j < kJointCount; ++j) {
    for (int axis = 0; axis < 3; ++axis) {
      engine::AnimationCurve curve;
      for (const TimedPose& key : poses)
        curve.AddKey({key.time, key.pose.angles[static_cast<size_t>(j)][axis], interpolation});
      clip->AddCurve(JointPath(static_cast<Joint>(j)), kRotation[axis], std::move(curve));
    }
  }
  // Position curves hold full local positions, not offsets, so the rest place must be added or the
  // hips would drop to Model's origin. With the hips resting at y 0.95, a Lift of -0.2 is keyed as
  // 0.75.
  const auto addOffset = [&](Joint joint, engine::Vector3 Pose::*offset) {
    const engine::Vector3 rest = Joints()[static_cast<size_t>(joint)].restPosition;
    for (int axis = 0; axis < 3; ++axis) {
      engine::AnimationCurve curve;
      for (const TimedPose& key : poses)
        curve.AddKey({key.time, rest[axis] + (key.pose.*offset)[axis], interpolation});
      clip->AddCurve(JointPath(joint), kPosition[axis], std::move(curve));
    }
  };
  addOffset(kHips, &Pose::hips);
  addOffset(kBoardBone, &Pose::board);
  return clip;
}

}  // namespace game::hero
