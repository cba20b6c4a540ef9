#pragma once
// Hides its object as soon as the watched image shows a picture (a placeholder that steps aside
// once the real picture has arrived).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace game {

class AutoDisableMe final : public engine::Component {
  ENGINE_COMPONENT(AutoDisableMe)
 public:
  engine::Ref<engine::ui::Image> imageCheck;

  void FixedUpdate() override;
  void VisitRefs(engine::RefVisitor& v) override { v(imageCheck); }
};

}  // namespace game
