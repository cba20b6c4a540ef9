#pragma once
// What the high-score and mystery-box pages share: a stage far below the track with its own
// camera, a glowing ray burst, a round stand, a full-screen canvas with one tap surface, and the
// looping turn and pop-in animations of their models.
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace game::pages {

// The camera on a page's "MainCamera" object: at eye, looking along +z pitched down by pitch
// degrees, drawing over everything else with its own background.
void StageCamera(engine::GameObject& object, const engine::Vector3& eye, float pitch, const engine::Color& background);

// A full-screen canvas on the page object, drawn over the stage.
engine::GameObject* PageCanvas(engine::Engine& engine, engine::GameObject& page, const char* name);
// An invisible button over the whole canvas ("ButtonTapContinue"): a press anywhere calls
// target.method.
engine::GameObject* TapSurface(engine::Engine& engine, engine::GameObject* canvas, engine::Component* target,
                               const char* method);

// Rays in the xy plane around the origin facing -z (towards a stage camera), bright at the centre.
std::shared_ptr<engine::render::Mesh> RayBurst(int rays, float radius, const engine::Color& inner, const engine::Color& outer);
// Unlit additive glow, drawn after the solid models without hiding them.
const std::shared_ptr<engine::render::Material>& GlowMaterial();
// Lit vertex colours.
const std::shared_ptr<engine::render::Material>& StageMaterial();
// A flat round stand, top at y = 0, with a collider so the hero's shadow lies on it.
engine::GameObject* Stand(engine::Engine& engine, engine::GameObject* parent, const engine::Vector3& position,
                          float radius, const engine::Color& top, const engine::Color& side);
// A renderer on a new child.
engine::GameObject* Model(engine::Engine& engine, const char* name, engine::GameObject* parent,
                          std::shared_ptr<engine::render::Mesh> mesh, const std::shared_ptr<engine::render::Material>& material);

// One state looping a turn of `path` about the axis (0 x, 1 y, 2 z) every |seconds|; negative
// seconds turn the other way.
engine::ControllerHandle TurnController(const char* path, int axis, float seconds);
// "Hidden" until "TriOpen" (from any state), which plays a pop from `fromScale` past 1 back to 1 on
// the animated object, then rests in "Shown".
engine::ControllerHandle PopController(float seconds, float fromScale);

}  // namespace game::pages
