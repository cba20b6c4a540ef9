/*
 * Builds the guard's and his dog's animation clips in code, from poses written as joint angles.
 * Small helpers give a Pose for the man and a DogPose for the dog; each clip function pairs them
 * at key times, and MakeChaserClip turns the pairs into curves. Both figures share one clip, so
 * they cannot drift apart. ChaserClipLibrary builds the set once, and ChaserClip looks a clip up
 * by name.
 */
#include "content/chaser/ChaserClips.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "content/chaser/ChaserModel.h"
#include "content/hero/HeroPose.h"

namespace game::chaser {
namespace {

using engine::AnimatedProperty;
using engine::Vector3;
using engine::WrapMode;
using hero::Pose;

// A pose of the dog: local Euler degrees per joint and the body's lift. On the legs a negative x swings
// the paw forward; on the body a negative x lifts the nose; on the tail a positive x raises it.
struct DogPose {
  // Starts at zero for each joint, and zeros are keyed like other values: a joint a pose does not
  // mention turns to angle 0 rather than keeping its last one.
  std::array<Vector3, kDogJointCount> angles{};
  float lift = 0;

  // Replaces all three angles of the joint; it does not add to them. A second Rot on the same
  // joint wins, and axes left out go back to 0.
  DogPose& Rot(DogJoint joint, float x, float y = 0, float z = 0) {
    angles[static_cast<size_t>(joint)] = Vector3(x, y, z);
    return *this;
  }
  // Sets the x angle alone, so a y or z given to a leg by an earlier Rot survives.
  DogPose& Legs(float frontL, float frontR, float backL, float backR) {
    angles[kDogLegFL].x = frontL;
    angles[kDogLegFR].x = frontR;
    angles[kDogLegBL].x = backL;
    angles[kDogLegBR].x = backR;
    return *this;
  }
  DogPose& Lift(float y) {
    lift = y;
    return *this;
  }
};

// One moment of a clip, holding both figures' complete poses.
struct ChaserKey {
  float time;
  Pose man;
  DogPose dog;
};

// Indexed by axis, so the order has to stay x, y, z to match the components of the angle vectors.
constexpr AnimatedProperty kRotation[] = {AnimatedProperty::RotationX, AnimatedProperty::RotationY,
                                          AnimatedProperty::RotationZ};

// Keys every joint of the guard and the dog at every key, so a clip leaves nothing of the one before.
engine::ClipHandle MakeChaserClip(const std::string& name, WrapMode wrap, std::initializer_list<ChaserKey> keys) {
  auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
  const auto smooth = engine::KeyInterpolation::Smooth;
  // Joints from kBoardBone on get no curves, so these clips leave them alone. Each joint before it
  // gets three curves, one per axis, with one key per ChaserKey.
  for (int j = 0; j < hero::kBoardBone; ++j) {
    for (int axis = 0; axis < 3; ++axis) {
      engine::AnimationCurve curve;
      for (const ChaserKey& key : keys) curve.AddKey({key.time, key.man.angles[static_cast<size_t>(j)][axis], smooth});
      clip->AddCurve(hero::JointPath(static_cast<hero::Joint>(j)), kRotation[axis], std::move(curve));
    }
  }
  const Vector3 hipsRest = hero::Joints()[hero::kHips].restPosition;
  constexpr AnimatedProperty kPosition[] = {AnimatedProperty::PositionX, AnimatedProperty::PositionY,
                                            AnimatedProperty::PositionZ};
  for (int axis = 0; axis < 3; ++axis) {
    engine::AnimationCurve curve;
    // Poses store the hips as an offset, while the curve sets a position, so the rest position is
    // added. Without it the hips would jump to the offset itself, close to the parent's origin.
    for (const ChaserKey& key : keys) curve.AddKey({key.time, hipsRest[axis] + key.man.hips[axis], smooth});
    clip->AddCurve(hero::JointPath(hero::kHips), kPosition[axis], std::move(curve));
  }
  for (int j = kDogBody; j < kDogJointCount; ++j) {
    for (int axis = 0; axis < 3; ++axis) {
      engine::AnimationCurve curve;
      for (const ChaserKey& key : keys) curve.AddKey({key.time, key.dog.angles[static_cast<size_t>(j)][axis], smooth});
      clip->AddCurve(DogJointPath(static_cast<DogJoint>(j)), kRotation[axis], std::move(curve));
    }
  }
  engine::AnimationCurve lift;
  // The dog's body moves in height alone: a lift of 0.08 keys its rest height plus 0.08, and x and
  // z get no curve.
  for (const ChaserKey& key : keys) lift.AddKey({key.time, DogJoints()[kDogBody].restPosition.y + key.dog.lift, smooth});
  clip->AddCurve(DogJointPath(kDogBody), AnimatedProperty::PositionY, std::move(lift));
  return clip;
}

// ---------------------------------------------------------------- poses

// The guard's heavy run: phase 0 left foot ahead, 1 passing, 2 right foot ahead, 3 passing.
Pose ManRun(int phase) {
  // Phases 2 and 3 are phases 0 and 1 with left and right swapped, in legs and arms alike, so an
  // edit to one needs the mirrored edit in the other. The body dips by 0.03 at full stride and
  // rises by 0.06 when the legs pass.
  Pose p;
  p.Rot(hero::kSpine, 16).Rot(hero::kHead, -10);
  switch (phase % 4) {
    case 0: p.Legs(-40, 15, 30, 60).Arms(35, -70, -45, -80, 14).Lift(-0.03f); break;
    case 1: p.Legs(-5, 30, -18, 100).Arms(5, -75, -5, -75, 14).Lift(0.06f); break;
    case 2: p.Legs(30, 60, -40, 15).Arms(-45, -80, 35, -70, 14).Lift(-0.03f); break;
    default: p.Legs(-18, 100, -5, 30).Arms(-5, -75, 5, -75, 14).Lift(0.06f); break;
  }
  return p;
}

// The dog's gallop: even phases stretched out, odd phases gathered in the air.
DogPose DogRun(int phase) {
  DogPose d;
  // The tail keeps its side for two phases, +20 in 0 and 1 and -20 in 2 and 3. The legs repeat
  // every two phases, so the dog makes two bounds for each full wag and each full stride of the
  // guard.
  const float wag = (phase % 4 < 2) ? 20.0f : -20.0f;
  if (phase % 2 == 0)
    d.Legs(-45, -35, 40, 50).Rot(kDogBody, 3).Rot(kDogHead, 5).Lift(0);
  else
    d.Legs(30, 40, -40, -30).Rot(kDogBody, -4).Rot(kDogHead, -5).Lift(0.08f);
  d.Rot(kDogTail, 35, wag);
  return d;
}

// The front legs' +30 is the equal and opposite of the body's -30 tilt. Parameters run head turn,
// tail wag, tail raise, so a lowered tail needs the first two spelled out.
DogPose DogSit(float headTurn = 0, float tailWag = 0, float tailRaise = 10) {
  DogPose d;
  d.Rot(kDogBody, -30).Legs(30, 30, -75, -75).Lift(-0.1f);
  d.Rot(kDogHead, 25, headTurn).Rot(kDogTail, tailRaise, tailWag);
  return d;
}

// Legs and arms are fixed here, so standing poses differ in spine and head alone and his feet stay
// still between keys.
Pose ManStand(float spine, float headTurn) {
  Pose p;
  p.Legs(0, 3, 0, 3).Arms(12, -85, 12, -85, 32).Rot(hero::kSpine, spine).Rot(hero::kHead, 0, headTurn);
  return p;
}

// ---------------------------------------------------------------- clips

// A run cycle of 0.42 s: 0.56 s at the chaser's clip speed 0.75.
engine::ClipHandle Run() {
  // Four steps of 0.105 s. The fifth key, at 0.42, repeats phase 0, so the loop closes without a
  // jump.
  const float step = 0.42f / 4;
  return MakeChaserClip(kClipRun, WrapMode::Loop,
                        {{0, ManRun(0), DogRun(0)},
                         {step, ManRun(1), DogRun(1)},
                         {2 * step, ManRun(2), DogRun(2)},
                         {3 * step, ManRun(3), DogRun(3)},
                         {4 * step, ManRun(0), DogRun(0)}});
}

engine::ClipHandle Jump() {
  // The height goes from -0.15 in the crouch through 0 to 0.1 in the tuck, then back to 0, since
  // open sets no lift. The clip plays once and ends in the open landing pose.
  Pose crouch, push, tuck, open;
  crouch.Legs(-25, 50, -25, 50).Arms(20, -30, 20, -30).Lift(-0.15f).Rot(hero::kSpine, 22);
  push.Legs(5, 5, 10, 10).Arms(-120, -20, -120, -20, 15).Rot(hero::kSpine, 8);
  tuck.Legs(-75, 100, -60, 90).Arms(-60, -40, -60, -40, 25).Lift(0.1f).Rot(hero::kSpine, 20);
  open.Legs(-30, 30, -20, 25).Arms(-30, -30, -30, -30, 30).Rot(hero::kSpine, 12);
  DogPose gather, leap, fold, reach;
  gather.Legs(-20, -20, -30, -30).Lift(-0.06f).Rot(kDogTail, 30);
  leap.Legs(-70, -70, 60, 60).Rot(kDogBody, -15).Lift(0.05f).Rot(kDogTail, 45);
  fold.Legs(40, 40, -45, -45).Lift(0.1f).Rot(kDogTail, 45);
  reach.Legs(-40, -40, 20, 20).Rot(kDogBody, 8).Rot(kDogTail, 35);
  return MakeChaserClip(kClipJump, WrapMode::Once,
                        {{0, crouch, gather}, {0.1f, push, leap}, {0.28f, tuck, fold}, {0.52f, open, reach}});
}

engine::ClipHandle Fall() {
  // Starts from the running pose of phase 1, in which both are off the ground, and needs 0.38 s to
  // reach the flailing one.
  Pose flail;
  flail.Legs(-30, 40, 15, 60).Arms(-20, -20, -20, -20, 150).Rot(hero::kSpine, -5).Rot(hero::kHead, -15);
  DogPose splay;
  splay.Legs(-50, -50, 50, 50).Rot(kDogTail, 60);
  return MakeChaserClip(kClipFall, WrapMode::Once, {{0, ManRun(1), DogRun(1)}, {0.38f, flail, splay}});
}

// Stunned: he staggers back and holds his head; the dog sits down.
engine::ClipHandle Stun() {
  Pose stagger, dazed;
  stagger.Legs(10, 20, -25, 30).Arms(-40, -20, -40, -20, 60).Rot(hero::kSpine, -15).Rot(hero::kHead, -20);
  dazed.Legs(0, 8, 0, 8).Arms(-150, -110, -150, -110, 35).Rot(hero::kSpine, 10);
  // Copies of one pose, so arms and legs hold still while the head sways. The dog's head turns the
  // opposite way: 12 for him goes with -15 for the dog.
  Pose left = dazed, right = dazed, middle = dazed;
  left.Rot(hero::kHead, 15, 12);
  right.Rot(hero::kHead, 15, -12);
  middle.Rot(hero::kHead, 15, 6);
  return MakeChaserClip(kClipStun, WrapMode::Once,
                        {{0, ManRun(0), DogRun(0)},
                         {0.25f, stagger, DogSit(0, 0, 0)},
                         {0.6f, left, DogSit(-15, 0, -20)},
                         {0.9f, right, DogSit(15, 0, -20)},
                         {1.2f, middle, DogSit(0, 0, -20)}});
}

// The catch: he lunges and grabs; the dog jumps up barking.
engine::ClipHandle Attack() {
  Pose lunge, grab, hold;
  lunge.Legs(-55, 25, 35, 45).Arms(-95, -5, -95, -5, 5).Rot(hero::kSpine, 35).Rot(hero::kHead, -25).Lift(-0.12f);
  // Each pose copies the one before and overrides a part: grab keeps the lunge's legs, spine and
  // lift, and hold changes the head from -25 to -15. An edit to lunge therefore carries through to
  // the end of the clip.
  grab = lunge;
  grab.Arms(-75, -70, -75, -70, -10);
  hold = grab;
  hold.Rot(hero::kHead, -15);
  // The dog switches between these two while the guard is already holding, which gives the jumping
  // its rhythm.
  DogPose up, down;
  up.Rot(kDogBody, -35).Legs(-80, -70, 10, 10).Lift(0.15f).Rot(kDogHead, -10).Rot(kDogTail, 40, 20);
  down.Rot(kDogBody, -5).Legs(-10, -10, 10, 10).Rot(kDogHead, 10).Rot(kDogTail, 40, -20);
  return MakeChaserClip(kClipAttack, WrapMode::Once,
                        {{0, ManRun(0), DogRun(0)},
                         {0.2f, lunge, up},
                         {0.45f, grab, down},
                         {0.65f, hold, up},
                         {0.9f, hold, down}});
}

// Before the run: he stands with his hands at his belt and looks about; the dog sits and wags.
engine::ClipHandle IdleStart() {
  // The last key equals the first, so the loop is seamless. The wag flips every 0.4 s; six
  // intervals, an even number, bring it back to 25 at 2.4 s.
  return MakeChaserClip(kClipIdleStart, WrapMode::Loop,
                        {{0, ManStand(3, 0), DogSit(0, 25)},
                         {0.4f, ManStand(4, 6), DogSit(0, -25)},
                         {0.8f, ManStand(5, 18), DogSit(10, 25)},
                         {1.2f, ManStand(4, 4), DogSit(10, -25)},
                         {1.6f, ManStand(3, -14), DogSit(-8, 25)},
                         {2.0f, ManStand(3, -6), DogSit(0, -25)},
                         {2.4f, ManStand(3, 0), DogSit(0, 25)}});
}

}  // namespace

// Built on the first call and kept for the program's life. Later calls share the same clips, so
// altering one affects each user of it.
const std::vector<engine::ClipHandle>& ChaserClipLibrary() {
  static const std::vector<engine::ClipHandle> clips{Run(), Jump(), Fall(), Stun(), Attack(), IdleStart()};
  return clips;
}

// Matches the exact name and returns null for an unknown one, which the caller has to check.
engine::ClipHandle ChaserClip(std::string_view name) {
  for (const engine::ClipHandle& clip : ChaserClipLibrary())
    if (clip->Name() == name) return clip;
  return nullptr;
}

}  // namespace game::chaser
