#pragma once
// The hero's blob shadow: a copy of the shadow template laid on the ground found straight under the
// hero, hidden in the bonus sequence and over empty air. The copy lives under the page root that was
// shown when it was made, not under the hero, so the hero removes it when it goes.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/RefVisitor.h"
#include "platform/physics/RaycastHit.h"
#include "state/Modules.h"

namespace game {

class ShadowFixed final : public engine::Component {
  ENGINE_COMPONENT(ShadowFixed)
 public:
  static constexpr float kRayLength = 50;
  static constexpr float kLift = 0.1f;  // above the hit, so the disc never fights the ground for depth

  ShadowFixed() = default;
  // A copy of a hero makes a shadow of its own rather than moving this one's.
  ShadowFixed(const ShadowFixed& other);

  ObjectRef fakeShadow;         // the shadow's look (a template)
  ObjectRef pointRaycast;       // the point of the hero the ground is sought from
  uint32_t colliderAllow = 0;   // layers that can carry the shadow
  ObjectRef shadowShow;         // the copy, made on first use
  engine::RaycastHit hit;       // the last ground hit

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&ShadowFixed::SetActiveShadow>("SetActiveShadow");
    table.Bind<&ShadowFixed::RemoveShadow>("RemoveShadow");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(fakeShadow, pointRaycast, shadowShow); }

  void Update() override;
  void OnDestroy() override;

  void SetActiveShadow(bool value);
  void RemoveShadow();

 private:
  engine::GameObject* CreateShadow(engine::GameObject& parent);
  bool warnedTemplate_ = false;
};

}  // namespace game
