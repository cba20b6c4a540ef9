/*
 * Supplies the looks of a boxy guard and builds his dog as live objects. The guard is only
 * described here: his look carries colours and a callback that adds boxes to the mesh of a given
 * joint. The dog comes from one joint table, which gives the objects their names, parents and rest
 * places and gives callers the matching paths. The table, the joint enum and the per-joint meshes
 * must therefore change together.
 */
#include "content/chaser/ChaserModel.h"

#include <memory>

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game::chaser {
namespace {

using engine::Color;
using engine::Vector3;

const Color kFur{0.55f, 0.36f, 0.20f, 1};
const Color kFurDark{0.32f, 0.20f, 0.12f, 1};
const Color kCollar{0.85f, 0.15f, 0.12f, 1};
const Color kNose{0.06f, 0.05f, 0.05f, 1};
const Color kMoustache{0.30f, 0.27f, 0.25f, 1};
const Color kBadge{0.95f, 0.78f, 0.22f, 1};
const Color kBelt{0.08f, 0.08f, 0.09f, 1};
const Color kUniform{0.16f, 0.22f, 0.42f, 1};

// Made once and then shared, so the dog's joints draw with a single material; their colours are
// passed with each box instead.
std::shared_ptr<engine::render::Material> ChaserMaterial() {
  static const std::shared_ptr<engine::render::Material> material =
      std::make_shared<engine::render::Material>("ChaserBody", engine::render::ShaderKind::Lit);
  return material;
}

void Box(mesh::MeshBuilder& builder, const Vector3& at, const Vector3& size, const Color& color, float bevel = 0.02f,
         const Vector3& euler = {0, 0, 0}) {
  builder.Place(at, euler);
  mesh::AddBox(builder, size, color, bevel);
}

// Handed to the hero body through HeroLook::extraParts. Positions are in the joint's own frame
// with +z to the front, and joints without a case add nothing.
void GuardParts(int joint, mesh::MeshBuilder& b) {
  switch (joint) {
    case hero::kHead:
      Box(b, {0, 0.13f, 0.133f}, {0.16f, 0.035f, 0.02f}, kMoustache, 0);
      Box(b, {0, 0.24f, 0.134f}, {0.2f, 0.025f, 0.01f}, kMoustache, 0);  // brows
      break;
    case hero::kSpine:
      Box(b, {-0.11f, 0.4f, 0.115f}, {0.07f, 0.08f, 0.01f}, kBadge, 0);
      Box(b, {0, 0.1f, 0.02f}, {0.44f, 0.22f, 0.24f}, kUniform, 0.05f);  // a round middle
      break;
    case hero::kHips:
      Box(b, {0, 0.08f, 0}, {0.36f, 0.06f, 0.22f}, kBelt, 0);
      Box(b, {0, 0.08f, 0.112f}, {0.06f, 0.05f, 0.01f}, kBadge, 0);
      break;
    default: break;
  }
}

// The meshes of each dog joint, in the joint's own frame; the dog faces +z.
void BuildDogMesh(DogJoint joint, mesh::MeshBuilder& b) {
  // kDogRoot has no case and leaves the builder empty, which is how BuildDog knows to give it no
  // renderer.
  switch (joint) {
    case kDogBody:
      Box(b, {0, 0, 0}, {0.26f, 0.24f, 0.62f}, kFur, 0.05f);
      Box(b, {0, 0.1f, -0.05f}, {0.2f, 0.06f, 0.4f}, kFurDark, 0.02f);  // saddle
      break;
    case kDogHead:
      Box(b, {0, 0.06f, 0.08f}, {0.22f, 0.22f, 0.24f}, kFur, 0.04f);
      Box(b, {0, 0.01f, 0.24f}, {0.13f, 0.11f, 0.14f}, kFur, 0.03f);  // snout
      Box(b, {0, 0.04f, 0.315f}, {0.06f, 0.05f, 0.02f}, kNose, 0);
      Box(b, {-0.085f, 0.19f, 0.04f}, {0.06f, 0.1f, 0.04f}, kFurDark, 0.01f, {0, 0, 12});
      Box(b, {0.085f, 0.19f, 0.04f}, {0.06f, 0.1f, 0.04f}, kFurDark, 0.01f, {0, 0, -12});
      Box(b, {-0.055f, 0.1f, 0.2f}, {0.035f, 0.035f, 0.01f}, kNose, 0);
      Box(b, {0.055f, 0.1f, 0.2f}, {0.035f, 0.035f, 0.01f}, kNose, 0);
      Box(b, {0, -0.04f, -0.02f}, {0.2f, 0.05f, 0.2f}, kCollar, 0);
      break;
    case kDogTail: Box(b, {0, 0, -0.12f}, {0.05f, 0.05f, 0.24f}, kFurDark, 0.01f); break;
    case kDogLegFL:
    case kDogLegFR:
    case kDogLegBL:
    case kDogLegBR:
      // The joint is at the top of the leg, so a swing pivots at the hip. The box reaches 0.31
      // below the joint and the paw 0.32; with the joint at 0.44 - 0.1 = 0.34, the paw stops 0.02
      // above the dog's origin.
      Box(b, {0, -0.15f, 0}, {0.08f, 0.32f, 0.09f}, kFur, 0.02f);
      Box(b, {0, -0.3f, 0.02f}, {0.09f, 0.04f, 0.12f}, kFurDark, 0.01f);  // paw
      break;
    default: break;
  }
}

}  // namespace

hero::HeroLook GuardLook() {
  hero::HeroLook look;
  look.skin = {0.90f, 0.70f, 0.56f, 1};
  look.hair = {0.36f, 0.33f, 0.31f, 1};
  look.cap = {0.10f, 0.14f, 0.30f, 1};
  look.shirt = kUniform;
  look.trousers = {0.12f, 0.13f, 0.20f, 1};
  look.shoes = {0.07f, 0.07f, 0.08f, 1};
  look.accent = {0.96f, 0.86f, 0.20f, 1};  // reflective stripes
  look.extraParts = GuardParts;
  return look;
}

// Indexed by DogJoint, so the rows must keep the enum's order. A parent must stand before its
// children, because the loops below read the parent's finished entry. Positions are relative to
// the parent: the head is 0.44 + 0.14 = 0.58 above "Dog".
const std::array<DogJointInfo, kDogJointCount>& DogJoints() {
  static const std::array<DogJointInfo, kDogJointCount> joints{{
      {"Dog", -1, {1.05f, 0, 0.55f}},
      {"Body", kDogRoot, {0, 0.44f, 0}},
      {"Head", kDogBody, {0, 0.14f, 0.33f}},
      {"Tail", kDogBody, {0, 0.08f, -0.31f}},
      {"LegFL", kDogBody, {-0.09f, -0.1f, 0.22f}},
      {"LegFR", kDogBody, {0.09f, -0.1f, 0.22f}},
      {"LegBL", kDogBody, {-0.09f, -0.1f, -0.22f}},
      {"LegBR", kDogBody, {0.09f, -0.1f, -0.22f}},
  }};
  return joints;
}

// Built on the first call and kept, so the returned reference stays valid. kDogHead takes
// "Dog/Body" from its parent's entry and adds "/Head". The joint is used directly as an index, so
// kDogJointCount must not be passed.
const std::string& DogJointPath(DogJoint joint) {
  static const std::array<std::string, kDogJointCount> paths = [] {
    std::array<std::string, kDogJointCount> built;
    for (int j = 0; j < kDogJointCount; ++j) {
      const DogJointInfo& info = DogJoints()[static_cast<size_t>(j)];
      built[static_cast<size_t>(j)] =
          info.parent < 0 ? info.name : built[static_cast<size_t>(info.parent)] + "/" + info.name;
    }
    return built;
  }();
  return paths[static_cast<size_t>(joint)];
}

void BuildDog(engine::Engine& engine, engine::GameObject& root) {
  std::array<engine::GameObject*, kDogJointCount> objects{};
  for (int j = 0; j < kDogJointCount; ++j) {
    const DogJointInfo& info = DogJoints()[static_cast<size_t>(j)];
    // The table lists parents first, so the parent's object is already stored here.
    engine::GameObject* parent = info.parent < 0 ? &root : objects[static_cast<size_t>(info.parent)];
    engine::GameObject* joint = engine.CreateObject(info.name, parent);
    joint->GetTransform().SetLocalPosition(info.restPosition);
    mesh::MeshBuilder builder;
    BuildDogMesh(static_cast<DogJoint>(j), builder);
    if (!builder.Empty()) joint->AddComponent<engine::render::MeshRenderer>(builder.Build(), ChaserMaterial());
    objects[static_cast<size_t>(j)] = joint;
  }
}

}  // namespace game::chaser
