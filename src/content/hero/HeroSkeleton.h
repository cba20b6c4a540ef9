#pragma once
// The jointed figure every hero shares: the same named joints at the same places, so one set of clips
// drives every body. A body is the meshes and colours hung on those joints (HeroLook).
#include <array>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game::mesh {
class MeshBuilder;
}

namespace game::hero {

enum Joint : int {
  kModel,
  kHips,
  kSpine,
  kHead,
  kArmUpperL,
  kArmLowerL,
  kHandL,
  kArmUpperR,
  kArmLowerR,
  kHandR,
  kLegUpperL,
  kLegLowerL,
  kFootL,
  kLegUpperR,
  kLegLowerR,
  kFootR,
  kBoardBone,  // carries the ridden board and nothing else
  kJointCount
};

struct JointInfo {
  const char* name;
  int parent;                 // -1: a direct child of the hero root
  engine::Vector3 restPosition;  // local, relative to the parent joint
};

const std::array<JointInfo, kJointCount>& Joints();
// The path of a joint below the hero root ("Model/Hips/Spine").
const std::string& JointPath(Joint joint);

// The colours of one body.
struct HeroLook {
  engine::Color skin{0.96f, 0.78f, 0.62f, 1};
  engine::Color hair{0.25f, 0.16f, 0.10f, 1};
  engine::Color cap{0.90f, 0.25f, 0.20f, 1};
  engine::Color shirt{0.20f, 0.55f, 0.90f, 1};
  engine::Color trousers{0.22f, 0.24f, 0.34f, 1};
  engine::Color shoes{0.95f, 0.95f, 0.95f, 1};
  engine::Color accent{0.98f, 0.80f, 0.15f, 1};  // stripes and the backpack
  // Parts of this body beyond the shared ones (a ponytail, a hood …), added to a joint's mesh in the
  // joint's own frame. It may be empty.
  std::function<void(int joint, mesh::MeshBuilder& builder)> extraParts;
};

// Builds "Model" and its joints under the hero root and hangs the body's meshes on them.
// Returns the joint objects by index.
std::array<engine::GameObject*, kJointCount> BuildHeroBody(engine::Engine& engine, engine::GameObject& root,
                                                           const HeroLook& look);

}  // namespace game::hero
