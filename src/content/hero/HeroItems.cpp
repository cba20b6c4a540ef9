/*
 * Models the power-up items from boxes and cylinders and makes each a template that knows its
 * place on every body kind. BuildHeroItemTemplates drives the work: a shape function fills a
 * MeshBuilder, At turns one bone and offset into a placement per body kind, and MakeItem joins the
 * two in an object with a renderer and an ItemAddHero. OnEveryBody is also open to callers
 * elsewhere, who may ask for a size that ignores the body.
 */
#include "content/hero/HeroItems.h"

#include <memory>

#include "content/hero/HeroCast.h"
#include "content/mesh/Shapes.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game::hero {
namespace {

using engine::Color;
using engine::Vector3;

// Created on the first call and held by the static, so all items share one material for the rest
// of the run.
std::shared_ptr<engine::render::Material> ItemMaterial() {
  static const std::shared_ptr<engine::render::Material> material =
      std::make_shared<engine::render::Material>("HeroItems", engine::render::ShaderKind::Lit);
  return material;
}

engine::GameObject* MakeItem(engine::Engine& engine, engine::GameObject& parent, const char* name,
                             const mesh::MeshBuilder& builder, std::vector<SetupItemBody> placements) {
  engine::GameObject* item = engine.CreateObject(name, &parent);
  item->AddComponent<engine::render::MeshRenderer>(builder.Build(), ItemMaterial());
  item->AddComponent<ItemAddHero>()->setupItem = std::move(placements);
  return item;
}

void Part(mesh::MeshBuilder& b, const Vector3& at, const Vector3& size, const Color& color, float bevel = 0.01f) {
  b.Place(at);
  mesh::AddBox(b, size, color, bevel);
}

mesh::MeshBuilder Sneaker() {
  mesh::MeshBuilder b;
  Part(b, {0, 0.01f, 0.02f}, {0.17f, 0.1f, 0.3f}, {0.2f, 0.9f, 0.35f, 1}, 0.03f);
  Part(b, {0, -0.05f, 0.02f}, {0.18f, 0.03f, 0.31f}, {0.98f, 0.98f, 0.98f, 1}, 0);
  Part(b, {0.09f, 0.03f, -0.05f}, {0.02f, 0.06f, 0.14f}, {1, 0.85f, 0.1f, 1}, 0);  // the wing stripe
  Part(b, {-0.09f, 0.03f, -0.05f}, {0.02f, 0.06f, 0.14f}, {1, 0.85f, 0.1f, 1}, 0);
  return b;
}

mesh::MeshBuilder Magnet() {
  const Color red{0.9f, 0.12f, 0.12f, 1}, steel{0.82f, 0.84f, 0.88f, 1};
  mesh::MeshBuilder b;
  Part(b, {0, -0.02f, 0}, {0.26f, 0.07f, 0.08f}, red);
  Part(b, {-0.095f, -0.14f, 0}, {0.07f, 0.18f, 0.08f}, red);
  Part(b, {0.095f, -0.14f, 0}, {0.07f, 0.18f, 0.08f}, red);
  Part(b, {-0.095f, -0.26f, 0}, {0.072f, 0.06f, 0.082f}, steel);
  Part(b, {0.095f, -0.26f, 0}, {0.072f, 0.06f, 0.082f}, steel);
  return b;
}

mesh::MeshBuilder Jetpack() {
  const Color tank{0.75f, 0.78f, 0.82f, 1}, band{0.95f, 0.45f, 0.1f, 1}, flame{1, 0.7f, 0.15f, 1};
  mesh::MeshBuilder b;
  for (float x : {-0.1f, 0.1f}) {
    b.Place({x, 0, 0});
    mesh::AddCylinder(b, 0.08f, 0.08f, 0.45f, 8, tank);
    b.Place({x, 0.1f, 0});
    // The band's radius is 0.005 more than the tank's; at an equal radius it would not stand out
    // from the tank's surface.
    mesh::AddCylinder(b, 0.085f, 0.085f, 0.05f, 8, band);
    b.Place({x, -0.27f, 0});
    mesh::AddCylinder(b, 0.05f, 0.07f, 0.09f, 8, tank);
    // A radius of 0 at one end makes the flame a cone, and the half turn about x swaps its ends.
    b.Place({x, -0.4f, 0}, {180, 0, 0});
    mesh::AddCylinder(b, 0.06f, 0, 0.18f, 6, flame);
  }
  Part(b, {0, 0, 0.05f}, {0.14f, 0.3f, 0.06f}, band);
  return b;
}

mesh::MeshBuilder Hoverbike() {
  const Color shell{0.15f, 0.2f, 0.3f, 1}, trim{0.1f, 0.85f, 0.95f, 1}, seat{0.1f, 0.1f, 0.1f, 1};
  mesh::MeshBuilder b;
  Part(b, {0, 0, 0}, {0.42f, 0.22f, 1.25f}, shell, 0.06f);
  // The shell ends at y -0.11 and this slab starts there, so it hangs wholly below the shell.
  Part(b, {0, -0.13f, 0}, {0.36f, 0.04f, 1.1f}, trim, 0);  // the glow underneath
  Part(b, {0, 0.14f, -0.15f}, {0.3f, 0.07f, 0.45f}, seat, 0.03f);
  Part(b, {0, 0.25f, 0.45f}, {0.08f, 0.3f, 0.08f}, shell);
  Part(b, {0, 0.4f, 0.45f}, {0.55f, 0.05f, 0.06f}, trim, 0);  // the handlebar
  Part(b, {0, 0.05f, 0.64f}, {0.3f, 0.12f, 0.04f}, trim, 0);
  return b;
}

// Passes true for growWithBody, so everything placed through here takes on the size of the body
// wearing it.
std::vector<SetupItemBody> At(const char* bone, const Vector3& point, const Vector3& angle = {0, 0, 0},
                              const Vector3& scale = {1, 1, 1}) {
  return OnEveryBody(bone, point, angle, scale, true);
}

}  // namespace

// Only the size follows the body; bone, point and angle are the same for every kind. With scale
// 1.1 and a kind of scale 1.2, a growing item gets 1.32 and any other keeps 1.1.
std::vector<SetupItemBody> OnEveryBody(const char* bone, const Vector3& point, const Vector3& angle,
                                       const Vector3& scale, bool growWithBody) {
  std::vector<SetupItemBody> placements;
  for (const BodyKind& kind : BodyKinds())
    placements.push_back(SetupItemBody{kind.codeBody, bone, point, angle, growWithBody ? scale * kind.scale : scale});
  return placements;
}

HeroItemTemplates BuildHeroItemTemplates(engine::Engine& engine, engine::GameObject& parent) {
  HeroItemTemplates items;
  // The sneaker is the same on both sides, so one shape serves either foot. At 1.1 it is about
  // 0.19 wide and 0.33 long, enough to enclose the body's own 0.14 by 0.26 shoe.
  items.shoeLeft =
      MakeItem(engine, parent, "ItemShoeLeft", Sneaker(), At("FootL", {0, -0.03f, 0.05f}, {}, {1.1f, 1.1f, 1.1f}));
  items.shoeRight =
      MakeItem(engine, parent, "ItemShoeRight", Sneaker(), At("FootR", {0, -0.03f, 0.05f}, {}, {1.1f, 1.1f, 1.1f}));
  items.magnet = MakeItem(engine, parent, "ItemMagnet", Magnet(), At("HandR", {0, -0.08f, 0}));
  items.rocket = MakeItem(engine, parent, "ItemRocket", Jetpack(), At("Spine", {0, 0.3f, -0.24f}));
  items.cable = MakeItem(engine, parent, "ItemCable", Hoverbike(), At("Hips", {0, -0.42f, 0.12f}));
  return items;
}

}  // namespace game::hero
