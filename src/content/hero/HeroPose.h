#pragma once
// A pose of the hero's joints and the clips made from a row of timed poses.
//
// Angles are local Euler degrees. The hero faces +z: on a limb that hangs down, a negative x angle
// swings it forward and a positive one back; on the spine and head a positive x leans forward.
// A positive z angle on the left arm or leg brings it inward, on the right one outward.
#include <initializer_list>
#include <string>
#include <utility>

#include "content/hero/HeroSkeleton.h"
#include "platform/anim/AnimationClip.h"

namespace game::hero {

struct Pose {
  std::array<engine::Vector3, kJointCount> angles{};
  engine::Vector3 hips{0, 0, 0};   // offset of the hips from their rest place
  engine::Vector3 board{0, 0, 0};  // offset of the board bone from the feet

  Pose& Rot(Joint joint, float x, float y = 0, float z = 0) {
    angles[static_cast<size_t>(joint)] = engine::Vector3(x, y, z);
    return *this;
  }
  Pose& Legs(float upperL, float lowerL, float upperR, float lowerR);
  Pose& Arms(float upperL, float lowerL, float upperR, float lowerR, float spread = 8);
  Pose& Lift(float y) {
    hips.y = y;
    return *this;
  }
  // The same pose with left and right swapped.
  Pose Mirrored() const;
};

struct TimedPose {
  float time;
  Pose pose;
};

// A clip that keys every joint at every pose, so it leaves nothing of the clip before it.
// Linear keys suit spins; smooth keys ease in and out of every pose.
engine::ClipHandle MakePoseClip(const std::string& name, engine::WrapMode wrap, std::initializer_list<TimedPose> poses,
                                engine::KeyInterpolation interpolation = engine::KeyInterpolation::Smooth);

}  // namespace game::hero
