#pragma once
// The chaser's looks: a stocky guard on the hero's shared joints (so the joint names and the pose
// tools of the hero work for him) and the dog that runs at his side with joints of its own.
#include <array>
#include <string>

#include "content/hero/HeroSkeleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game::chaser {

// The guard's colours and extra parts (moustache, badge, belt).
hero::HeroLook GuardLook();

enum DogJoint : int { kDogRoot, kDogBody, kDogHead, kDogTail, kDogLegFL, kDogLegFR, kDogLegBL, kDogLegBR, kDogJointCount };

struct DogJointInfo {
  const char* name;
  int parent;  // -1: a direct child of the chaser root
  engine::Vector3 restPosition;
};

const std::array<DogJointInfo, kDogJointCount>& DogJoints();
// The path of a dog joint below the chaser root ("Dog/Body/Head").
const std::string& DogJointPath(DogJoint joint);

// Builds "Dog" and its joints under the chaser root, beside the guard.
void BuildDog(engine::Engine& engine, engine::GameObject& root);

}  // namespace game::chaser
