#pragma once
// Four shadows around the graphic (left, right, up, down), drawn under it: an outline.
#include "platform/ui/Shadow.h"

namespace engine::ui {

class Outline : public Shadow {
  ENGINE_COMPONENT(Outline)
 public:
  void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine::ui
