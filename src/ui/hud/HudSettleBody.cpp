#include "ui/hud/HudSettleBody.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {
// Positions meet within this much; keeps a body resting on the one below through float noise.
constexpr float kContactSlop = 0.01f;
}  // namespace

void HudSettleBody::AddForce(engine::Vector2 force) {
  const float step = engine::Engine::Get().Time().fixedDeltaTime;
  const float inverseMass = mass > 0 ? 1 / mass : 1;
  velocity_ += force * (step * inverseMass);
  if (freezeX) velocity_.x = 0;
  resting_ = false;
}

float HudSettleBody::SupportBelow(float bottom, float left, float right) const {
  float support = floorY;
  const engine::GameObject* parent = Owner().Parent();
  if (!parent) return support;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    const engine::GameObject* other = parent->GetChild(i);
    if (other == &Owner() || !other->ActiveInHierarchy() || other->IsDestroyQueued()) continue;
    const auto* body = other->GetComponent<HudSettleBody>();
    if (!body || !body->Enabled()) continue;
    const engine::Vector3& p = other->GetTransform().LocalPosition();
    // Only bodies of the same column, and only those below (their top at or under our bottom).
    if (p.x + body->size.x <= left + kContactSlop || p.x >= right - kContactSlop) continue;
    const float top = p.y + body->size.y;
    if (top <= bottom + kContactSlop) support = std::max(support, top);
  }
  return support;
}

void HudSettleBody::FixedUpdate() {
  engine::Transform& transform = Owner().GetTransform();
  engine::Vector3 position = transform.LocalPosition();
  const float step = engine::Engine::Get().Time().fixedDeltaTime;
  const float support = SupportBelow(position.y, position.x, position.x + size.x);

  // A resting body wakes when what held it went away.
  if (resting_ && position.y <= support + kContactSlop) return;
  resting_ = false;

  velocity_.y -= gravity * step;
  position.y += velocity_.y * step;
  if (!freezeX) position.x += velocity_.x * step;
  if (position.y <= support) {
    position.y = support;
    velocity_ = {0, 0};
    resting_ = true;
  }
  transform.SetLocalPosition(position);
}

}  // namespace game
