/*
 * Supplies the building blocks from which a page assembles its own small 3D scene and the canvas
 * over it. The object helpers create children through the engine and hand back plain pointers,
 * while meshes, materials and animation controllers come back as shared handles. The two materials
 * are created once and shared by every caller, whereas each mesh or controller call builds a new
 * one.
 */
#include "content/pages/PageStage.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/mainpage/MainPageParts.h"
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/GameLayers.h"

namespace game::pages {

using engine::Color;
using engine::Vector3;

// Adds a new camera component on each call, so it is meant to run once per object. It sets no
// culling mask, so what shows is decided by the position and the clip range alone.
void StageCamera(engine::GameObject& object, const Vector3& eye, float pitch, const Color& background) {
  object.GetTransform().SetPosition(eye);
  object.GetTransform().SetEulerAngles({pitch, 0, 0});
  auto* camera = object.AddComponent<engine::render::Camera>();
  camera->fieldOfView = 50;
  // Models have to stand between 0.3 and 60 units in front of the eye; anything nearer or farther
  // is cut off.
  camera->nearClip = 0.3f;
  camera->farClip = 60;
  camera->depth = 5;
  camera->clearMode = engine::render::ClearMode::Color;
  camera->backgroundColor = background;
}

engine::GameObject* PageCanvas(engine::Engine& engine, engine::GameObject& page, const char* name) {
  engine::GameObject* canvas = engine.CreateObject(name, &page);
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(0);
  return canvas;
}

// The handler is bound by its name as a string, so renaming the method on the target means
// changing the string at the caller too; the compiler does not notice a mismatch.
engine::GameObject* TapSurface(engine::Engine& engine, engine::GameObject* canvas, engine::Component* target,
                               const char* method) {
  engine::GameObject* surface = mainpage::Plain(engine, "ButtonTapContinue", canvas, mainpage::Fill(), {0, 0, 0, 0}, true);
  surface->AddComponent<engine::ui::Button>()->onClick.AddMethod(target, method);
  return surface;
}

// Each ray fills the first half of its step and leaves the second half open. With 12 rays a step
// is 30 degrees: 15 of ray, then 15 of gap. The count has to be positive, since the step is
// divided by it.
std::shared_ptr<engine::render::Mesh> RayBurst(int rays, float radius, const Color& inner, const Color& outer) {
  constexpr float kPi = std::numbers::pi_v<float>;
  mesh::MeshBuilder b;
  const Vector3 towardsCamera{0, 0, -1};
  const float step = 2 * kPi / static_cast<float>(rays);
  const float core = radius * 0.35f;
  for (int i = 0; i < rays; ++i) {
    const float from = step * static_cast<float>(i), to = from + step * 0.5f;
    const Vector3 a0{std::cos(from), std::sin(from), 0}, a1{std::cos(to), std::sin(to), 0};
    // A ray is a triangle in the inner colour up to 35% of the radius, continued by a quad in the
    // outer colour to the full radius. For radius 2 the colour changes at 0.7.
    b.AddTriangle({0, 0, 0}, a0 * core, a1 * core, towardsCamera, inner);
    b.AddQuad(a0 * core, a0 * radius, a1 * radius, a1 * core, towardsCamera, outer);
  }
  // A soft disc behind the centre of the rays.
  constexpr int kDisc = 20;
  // The disc closes the gaps between the rays near the centre. Its rim lies at 0.9 of the core,
  // 0.63 for radius 2, so it ends just before the colour change.
  for (int i = 0; i < kDisc; ++i) {
    const float from = 2 * kPi * static_cast<float>(i) / kDisc, to = 2 * kPi * static_cast<float>(i + 1) / kDisc;
    b.AddTriangle({0, 0, 0.01f}, Vector3(std::cos(from), std::sin(from), 0.01f) * core * 0.9f,
                  Vector3(std::cos(to), std::sin(to), 0.01f) * core * 0.9f, towardsCamera, inner);
  }
  return b.Build();
}

// Built on the first call and then shared, so changing a property on the returned material changes
// every glow that uses it.
const std::shared_ptr<engine::render::Material>& GlowMaterial() {
  static const std::shared_ptr<engine::render::Material> material = [] {
    auto made = std::make_shared<engine::render::Material>("PageGlow", engine::render::ShaderKind::Unlit);
    made->MakeTransparent();
    // Set after MakeTransparent, so the additive mode stands whatever blend that call picks.
    made->blend = engine::render::BlendMode::Additive;
    made->cullBackFaces = false;
    return made;
  }();
  return material;
}

const std::shared_ptr<engine::render::Material>& StageMaterial() {
  static const std::shared_ptr<engine::render::Material> material =
      std::make_shared<engine::render::Material>("PageStage", engine::render::ShaderKind::Lit);
  return material;
}

engine::GameObject* Model(engine::Engine& engine, const char* name, engine::GameObject* parent,
                          std::shared_ptr<engine::render::Mesh> mesh, const std::shared_ptr<engine::render::Material>& material) {
  engine::GameObject* object = engine.CreateObject(name, parent);
  object->AddComponent<engine::render::MeshRenderer>(std::move(mesh), material);
  return object;
}

// The stand's origin is the centre of its upper face, so a model placed at the same position
// stands on it.
engine::GameObject* Stand(engine::Engine& engine, engine::GameObject* parent, const Vector3& position, float radius,
                          const Color& top, const Color& side) {
  mesh::MeshBuilder b;
  // Place sets where the next shape goes. The body is 0.4 high and centred at -0.2, so it spans
  // -0.4 to 0.
  b.Place({0, -0.2f, 0});
  mesh::AddCylinder(b, radius * 1.06f, radius, 0.4f, 28, side);
  // The coloured top is a thin plate from -0.005 to 0.015. Rising slightly above the body keeps
  // the two faces from sharing a plane and flickering.
  b.Place({0, 0.005f, 0});
  mesh::AddCylinder(b, radius * 0.92f, radius * 0.92f, 0.02f, 28, top);
  engine::GameObject* stand = Model(engine, "Stand", parent, b.Build(), StageMaterial());
  stand->GetTransform().SetLocalPosition(position);
  stand->SetLayer(engine.LayerIndex(kLayerTerrain));
  auto* collider = stand->AddComponent<engine::BoxCollider>();
  // The box encloses the round body: for radius 2 it is 4 by 0.4 by 4, so its corners reach beyond
  // the visible edge. Its size and centre repeat the body's height and offset and must change with
  // them.
  collider->SetSize({radius * 2, 0.4f, radius * 2});
  collider->SetCenter({0, -0.2f, 0});
  return stand;
}

// The clip goes from 0 to a full turn, where the pose equals the start, so the loop has no visible
// jump. With seconds = -8 the last key is at time 8 with -360 degrees. Zero seconds would put both
// keys at the same time.
engine::ControllerHandle TurnController(const char* path, int axis, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>("Turn", engine::WrapMode::Loop);
  // Relies on the three rotation properties following each other in the enum in x, y, z order; an
  // axis outside 0 to 2 would select some other property.
  const auto property = static_cast<engine::AnimatedProperty>(static_cast<int>(engine::AnimatedProperty::RotationX) + axis);
  // A negative time turns the other way.
  clip->AddCurve(path, property, engine::AnimationCurve{{0, 0}, {std::fabs(seconds), seconds < 0 ? -360.0f : 360.0f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Turn", clip, true);
  return controller;
}

// For 0.4 seconds from scale 0.2, the keys are 0.2 at the start, 1.18 at 0.26 s and 1 at 0.4 s.
// The empty path means the animated object itself.
engine::ControllerHandle PopController(float seconds, float fromScale) {
  auto pop = std::make_shared<engine::AnimationClip>("Open");
  const Vector3 start{fromScale, fromScale, fromScale};
  pop->AddScale("", {{0, start}, {seconds * 0.65f, {1.18f, 1.18f, 1.18f}}, {seconds, {1, 1, 1}}},
                engine::KeyInterpolation::Smooth);
  auto controller = std::make_shared<engine::AnimatorController>();
  // "Hidden" and "Shown" have no clip, so only "Open" carries scale keys. As the trigger works
  // from any state, firing it again in "Shown" replays the pop.
  controller->AddState("Hidden", nullptr)
      .AddState("Open", pop)
      .AddState("Shown", nullptr)
      .AddTriggerTransition("*", "Open", "TriOpen")
      .AddExitTransition("Open", "Shown");
  return controller;
}

}  // namespace game::pages
