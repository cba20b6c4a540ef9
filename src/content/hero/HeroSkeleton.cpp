/*
 * Defines the joint table and builds bodies on it. BuildHeroBodyMeshes makes one mesh per joint
 * from a HeroLook, and BuildHeroBody creates the joint objects and hangs those meshes on them. The
 * table, the paths, the meshes and the returned objects all share the Joint enum as their index. A
 * look changes meshes and the scale on Model, while joint names and rest positions stay the same
 * for every body.
 */
#include "content/hero/HeroSkeleton.h"

#include <memory>

#include "content/mesh/Shapes.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game::hero {
namespace {

using engine::Color;
using engine::Vector3;

const Color kEyes{0.08f, 0.08f, 0.10f, 1};

// Colours go into the mesh parts and not into the material, so bodies of every look can share this
// one.
std::shared_ptr<engine::render::Material> HeroMaterial() {
  static const std::shared_ptr<engine::render::Material> material =
      std::make_shared<engine::render::Material>("HeroBody", engine::render::ShaderKind::Lit);
  return material;
}

void Box(mesh::MeshBuilder& builder, const Vector3& at, const Vector3& size, const Color& color, float bevel = 0.02f) {
  builder.Place(at);
  mesh::AddBox(builder, size, color, bevel);
}

// A head part: drawn for a head of size 1, grown about the top of the neck.
void HeadBox(mesh::MeshBuilder& b, const HeroLook& look, const Vector3& at, const Vector3& size, const Color& color,
             float bevel) {
  Box(b, OnHead(look, at), size * look.head, color, bevel * look.head);
}

// The meshes of each joint, in the joint's own frame: limbs hang down from their joint.
void BuildJointMesh(Joint joint, const HeroLook& look, mesh::MeshBuilder& b) {
  switch (joint) {
    case kHips: Box(b, {0, 0, 0}, {0.34f * look.build, 0.2f, 0.2f}, look.trousers); break;
    case kSpine:
      Box(b, {0, 0.27f, 0}, {0.4f * look.build, 0.5f, 0.22f}, look.shirt, 0.04f);
      // The chest's front is at z 0.11 and the stripe reaches 0.117, so it shows in front of the
      // shirt instead of being buried in it.
      Box(b, {0, 0.22f, 0.112f}, {0.41f * look.build, 0.06f, 0.01f}, look.accent, 0);
      if (look.backpack) Box(b, {0, 0.3f, -0.15f}, {0.28f, 0.3f, 0.1f}, look.accent, 0.03f);
      break;
    case kHead:
      // Drawn with Box, not HeadBox, so the head's size leaves it alone. Its top is at y 0.1, the
      // point OnHead grows the head from; move one and the other must follow.
      Box(b, {0, 0.05f, 0}, {0.1f, 0.1f, 0.1f}, look.skin, 0);  // neck
      HeadBox(b, look, {0, 0.18f, 0}, {0.26f, 0.26f, 0.26f}, look.skin, 0.04f);
      HeadBox(b, look, {0, 0.32f, -0.01f}, {0.28f, 0.06f, 0.28f}, look.hair, 0.02f);
      if (look.wearsCap) {
        HeadBox(b, look, {0, 0.345f, 0}, {0.27f, 0.05f, 0.27f}, look.cap, 0.02f);
        HeadBox(b, look, {0, 0.33f, 0.17f}, {0.2f, 0.02f, 0.1f}, look.cap, 0);  // brim
      }
      // The eyes reach 0.006 beyond the face, whose front is at z 0.13. Both scale together, so
      // they stay visible on any head size.
      HeadBox(b, look, {-0.06f, 0.2f, 0.131f}, {0.04f, 0.05f, 0.01f}, kEyes, 0);
      HeadBox(b, look, {0.06f, 0.2f, 0.131f}, {0.04f, 0.05f, 0.01f}, kEyes, 0);
      break;
    case kArmUpperL:
    case kArmUpperR: Box(b, {0, -0.14f, 0}, {0.11f * look.limbs, 0.3f, 0.11f * look.limbs}, look.shirt); break;
    case kArmLowerL:
    case kArmLowerR: Box(b, {0, -0.13f, 0}, {0.09f * look.limbs, 0.26f, 0.09f * look.limbs}, look.skin); break;
    case kHandL:
    case kHandR: Box(b, {0, -0.05f, 0}, {0.1f, 0.1f, 0.08f}, look.skin); break;
    case kLegUpperL:
    // Reaches y -0.44, just past the knee at -0.43, so the two leg boxes overlap at the joint.
    case kLegUpperR: Box(b, {0, -0.215f, 0}, {0.15f * look.limbs, 0.45f, 0.16f * look.limbs}, look.trousers); break;
    case kLegLowerL:
    case kLegLowerR:
      Box(b, {0, -0.2f, 0}, {0.13f * look.limbs, 0.42f, 0.14f * look.limbs}, look.bareShins ? look.skin : look.trousers);
      Box(b, {0, -0.38f, 0}, {0.135f * look.limbs, 0.04f, 0.145f * look.limbs}, look.accent, 0);
      break;
    case kFootL:
    case kFootR: Box(b, {0, -0.035f, 0.05f}, {0.14f, 0.08f, 0.26f}, look.shoes); break;
    // Model and the board bone come here and add nothing; unless extraParts gives them something,
    // they end up with a null mesh.
    default: break;
  }
}

}  // namespace

// Rows must follow the Joint enum, and a parent must stand before its children, since paths and
// objects are built in one forward pass. The leg offsets put the ankle at 0.95 - 0.03 - 0.43 -
// 0.42 = 0.07, which brings the sole to about the root's origin. Changing one length here moves
// the feet off the ground unless another makes up for it.
const std::array<JointInfo, kJointCount>& Joints() {
  static const std::array<JointInfo, kJointCount> joints{{
      {"Model", -1, {0, 0, 0}},
      {"Hips", kModel, {0, 0.95f, 0}},
      {"Spine", kHips, {0, 0.08f, 0}},
      {"Head", kSpine, {0, 0.56f, 0}},
      {"ArmUpperL", kSpine, {-0.26f, 0.5f, 0}},
      {"ArmLowerL", kArmUpperL, {0, -0.29f, 0}},
      {"HandL", kArmLowerL, {0, -0.26f, 0}},
      {"ArmUpperR", kSpine, {0.26f, 0.5f, 0}},
      {"ArmLowerR", kArmUpperR, {0, -0.29f, 0}},
      {"HandR", kArmLowerR, {0, -0.26f, 0}},
      {"LegUpperL", kHips, {-0.1f, -0.03f, 0}},
      {"LegLowerL", kLegUpperL, {0, -0.43f, 0}},
      {"FootL", kLegLowerL, {0, -0.42f, 0}},
      {"LegUpperR", kHips, {0.1f, -0.03f, 0}},
      {"LegLowerR", kLegUpperR, {0, -0.43f, 0}},
      {"FootR", kLegLowerR, {0, -0.42f, 0}},
      {"BoardBone", kModel, {0, 0, 0}},
  }};
  return joints;
}

// All paths are built on the first call, each from its parent's finished path, as in
// "Model/Hips/LegUpperL/LegLowerL/FootL". The returned reference stays valid afterwards.
// kJointCount is not a valid argument.
const std::string& JointPath(Joint joint) {
  static const std::array<std::string, kJointCount> paths = [] {
    std::array<std::string, kJointCount> built;
    for (int j = 0; j < kJointCount; ++j) {
      const JointInfo& info = Joints()[static_cast<size_t>(j)];
      built[static_cast<size_t>(j)] =
          info.parent < 0 ? info.name : built[static_cast<size_t>(info.parent)] + "/" + info.name;
    }
    return built;
  }();
  return paths[static_cast<size_t>(joint)];
}

engine::Vector3 OnHead(const HeroLook& look, const engine::Vector3& point) {
  const Vector3 neckTop{0, 0.1f, 0};
  return neckTop + (point - neckTop) * look.head;
}

HeroBodyMeshes BuildHeroBodyMeshes(const HeroLook& look) {
  HeroBodyMeshes meshes{};
  for (int j = 0; j < kJointCount; ++j) {
    mesh::MeshBuilder builder;
    BuildJointMesh(static_cast<Joint>(j), look, builder);
    // Called for every joint, so the callback has to check the index itself. It runs before the
    // empty test, which lets it give a mesh to a joint that has no shared parts.
    if (look.extraParts) look.extraParts(j, builder);
    if (!builder.Empty()) meshes[static_cast<size_t>(j)] = builder.Build();
  }
  return meshes;
}

// The meshes are passed in and shared, so several bodies can be built from one set.
std::array<engine::GameObject*, kJointCount> BuildHeroBody(engine::Engine& engine, engine::GameObject& root,
                                                           const HeroBodyMeshes& meshes, float scale) {
  std::array<engine::GameObject*, kJointCount> objects{};
  for (int j = 0; j < kJointCount; ++j) {
    const JointInfo& info = Joints()[static_cast<size_t>(j)];
    // The parent's object already exists because parents come first in the table; a later one
    // would still be null here.
    engine::GameObject* parent = info.parent < 0 ? &root : objects[static_cast<size_t>(info.parent)];
    engine::GameObject* joint = engine.CreateObject(info.name, parent);
    joint->GetTransform().SetLocalPosition(info.restPosition);
    if (const auto& mesh = meshes[static_cast<size_t>(j)])
      joint->AddComponent<engine::render::MeshRenderer>(mesh, HeroMaterial());
    objects[static_cast<size_t>(j)] = joint;
  }
  // Scaling Model enlarges all the joints about the root's origin, while objects placed directly
  // on the root, such as the body collider, keep their size.
  if (scale != 1) objects[kModel]->GetTransform().SetLocalScale({scale, scale, scale});
  return objects;
}

// Builds new meshes on each call; for several bodies of one look, build the meshes once and use
// the overload above.
std::array<engine::GameObject*, kJointCount> BuildHeroBody(engine::Engine& engine, engine::GameObject& root,
                                                           const HeroLook& look) {
  return BuildHeroBody(engine, root, BuildHeroBodyMeshes(look), look.scale);
}

}  // namespace game::hero
