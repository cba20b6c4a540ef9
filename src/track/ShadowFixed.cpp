#include "track/ShadowFixed.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace game {
namespace {

bool Shown(const ObjectRef& object) { return object && object->ActiveSelf(); }

}  // namespace

ShadowFixed::ShadowFixed(const ShadowFixed& other)
    : Component(other),
      fakeShadow(other.fakeShadow),
      pointRaycast(other.pointRaycast),
      colliderAllow(other.colliderAllow),
      hit(other.hit) {}

void ShadowFixed::Update() {
  const bool highScoreShown = Shown(Modules::containHighScore);
  if (!highScoreShown && !Shown(Modules::containMainGame)) return;
  engine::GameObject* shadow = shadowShow.Get();
  if (Modules::statusGame == StatusGame::bonusEffect) {
    if (shadow) shadow->SetActive(false);
    return;
  }
  engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
  engine::GameObject* point = pointRaycast.Get();
  if (!physics || !point) return;
  // Pick-up and contact volumes are triggers: a shadow lies on solid things only.
  if (!physics->Raycast(point->GetTransform().Position(), engine::Vector3(0, -1, 0), hit, kRayLength, colliderAllow,
                        engine::QueryTriggers::Ignore)) {
    if (shadow) shadow->SetActive(false);
    return;
  }
  if (!shadow) {
    engine::GameObject* parent = (highScoreShown ? Modules::containHighScore : Modules::containMainGame).Get();
    shadow = CreateShadow(*parent);
    if (!shadow) return;
  } else if (!shadow->ActiveSelf()) {
    shadow->SetActive(true);
  }
  shadow->GetTransform().SetPosition(engine::Vector3(hit.point.x, hit.point.y + kLift, hit.point.z));
}

engine::GameObject* ShadowFixed::CreateShadow(engine::GameObject& parent) {
  const engine::GameObject* look = fakeShadow.Get();
  if (!look) {
    if (!warnedTemplate_) engine::Log::Warning("the hero has no shadow template; it casts no shadow");
    warnedTemplate_ = true;
    return nullptr;
  }
  engine::GameObject* shadow = engine::Engine::Get().Instantiate(*look, &parent, true);
  engine::Transform& transform = shadow->GetTransform();
  transform.SetRotation(engine::Quaternion(1, 0, 0, 0));
  transform.SetPosition(engine::Vector3(hit.point.x, hit.point.y, hit.point.z));
  if (!shadow->ActiveSelf()) shadow->SetActive(true);
  shadowShow = shadow;
  return shadow;
}

void ShadowFixed::SetActiveShadow(bool value) {
  if (engine::GameObject* shadow = shadowShow.Get()) shadow->SetActive(value);
}

void ShadowFixed::RemoveShadow() {
  engine::GameObject* shadow = shadowShow.Get();
  if (!shadow) return;
  // Hidden now, gone at the end of the frame; a new one is made if ground is found again.
  shadow->SetActive(false);
  engine::Engine::Get().Destroy(shadow);
  shadowShow = nullptr;
}

void ShadowFixed::OnDestroy() {
  // The copy is not under the hero: without this it would stay on the ground where the hero stood.
  if (engine::Engine::TryGet()) RemoveShadow();
}

}  // namespace game
