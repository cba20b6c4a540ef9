#pragma once
// The jointed figure every hero shares: the same named joints at the same places, so one set of clips
// drives every body. A body is the meshes and colours hung on those joints (HeroLook).
#include <array>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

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

// The colours and proportions of one body. Clips move joints and never sizes, so a body may be
// taller, broader or bigger-headed than another and still play every clip.
struct HeroLook {
  engine::Color skin{0.96f, 0.78f, 0.62f, 1};
  engine::Color hair{0.25f, 0.16f, 0.10f, 1};
  engine::Color cap{0.90f, 0.25f, 0.20f, 1};
  engine::Color shirt{0.20f, 0.55f, 0.90f, 1};
  engine::Color trousers{0.22f, 0.24f, 0.34f, 1};
  engine::Color shoes{0.95f, 0.95f, 0.95f, 1};
  engine::Color accent{0.98f, 0.80f, 0.15f, 1};  // stripes and the backpack
  float scale = 1;   // the whole figure, about its feet
  float build = 1;   // width of the chest and hips
  float limbs = 1;   // thickness of arms and legs
  float head = 1;    // size of the head above the neck
  bool wearsCap = true;  // the cap and its brim over the hair
  bool backpack = true;
  bool bareShins = false;  // shorts or a kilt: the lower legs show skin
  // Parts of this body beyond the shared ones (a ponytail, a hood …), added to a joint's mesh in the
  // joint's own frame. It may be empty.
  std::function<void(int joint, mesh::MeshBuilder& builder)> extraParts;
};

// A point of the head's own parts (drawn for a head of size 1) moved for this look's head size.
engine::Vector3 OnHead(const HeroLook& look, const engine::Vector3& point);

// The mesh of each joint of a body (null where a joint has none). Built once, they serve the
// template and its still copies alike.
using HeroBodyMeshes = std::array<std::shared_ptr<engine::render::Mesh>, kJointCount>;
HeroBodyMeshes BuildHeroBodyMeshes(const HeroLook& look);

// Builds "Model" and its joints under the hero root and hangs the body's meshes on them; Model
// carries the figure's scale. Returns the joint objects by index.
std::array<engine::GameObject*, kJointCount> BuildHeroBody(engine::Engine& engine, engine::GameObject& root,
                                                           const HeroBodyMeshes& meshes, float scale);
std::array<engine::GameObject*, kJointCount> BuildHeroBody(engine::Engine& engine, engine::GameObject& root,
                                                           const HeroLook& look);

}  // namespace game::hero
