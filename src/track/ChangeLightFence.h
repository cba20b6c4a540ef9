#pragma once
// A coloured light on the scenery: its renderer's material turns red, green, yellow, red, ... (red,
// green, red, ... without a yellow look), each phase lasting its own random time. The lights keep
// cycling on hidden segments, so a segment shows a light in any phase when it comes round.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

class ChangeLightFence final : public engine::Component {
  ENGINE_COMPONENT(ChangeLightFence)
 public:
  std::shared_ptr<engine::render::Material> lightRed;
  std::shared_ptr<engine::render::Material> lightGreen;
  std::shared_ptr<engine::render::Material> lightYellow;  // optional: without it the light has two phases
  engine::Vector2 timeChange{5, 10};              // (minimum, maximum) length of a phase, seconds
  bool lightRedNow = true;
  bool lightYellowNow = false;  // yellow since it was last green
  engine::Ref<engine::render::MeshRenderer> myMesh;

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&ChangeLightFence::UpdateNewLight>("UpdateNewLight");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(myMesh); }

  void Awake() override;
  // The next phase, and the call after it.
  void UpdateNewLight();

 private:
  void Show(const std::shared_ptr<engine::render::Material>& look, const char* name);
  void ScheduleNext();
};

}  // namespace game
