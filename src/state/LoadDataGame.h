#pragma once
// Start-up, once per launch: counts the launch, starts the reward clocks on the first one, loads
// every saved value and publishes the resources holder.
#include "platform/core/Component.h"
#include "platform/core/RefVisitor.h"
#include "state/Modules.h"

namespace game {

class LoadDataGame final : public engine::Component {
  ENGINE_COMPONENT(LoadDataGame)
 public:
  static constexpr int kMaxLaunchCount = 1000;

  ObjectRef listResources;  // the object carrying ListResourcesGame

  void Awake() override;
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(listResources); }
};

}  // namespace game
