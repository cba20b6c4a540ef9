#pragma once
// An orthographic camera that draws exactly over one widget's rectangle: its viewport is the
// widget's place on the screen and its view the widget's own plane, one world unit a canvas unit.
// Models placed among a list's widgets (thumbnails in a scrolling row) show where their widgets
// are and are cut off at the list's edges, as the widgets are.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

class RectViewCamera final : public engine::Component {
  ENGINE_COMPONENT(RectViewCamera)
 public:
  engine::Ref<engine::ui::RectTransform> viewRect;
  float distance = 200;  // in front of the widget's plane, canvas units

  void VisitRefs(engine::RefVisitor& visitor) override { visitor(viewRect); }
  void LateUpdate() override;
};

}  // namespace game
