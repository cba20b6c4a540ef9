#pragma once
// A component that rewrites the mesh of the graphic on its object each time that mesh is rebuilt
// (shadows, outlines, gradients). Call SetGraphicDirty after changing a setting.
#include "platform/core/Component.h"
#include "platform/ui/UiMesh.h"

namespace engine::ui {

class MeshEffect : public engine::Component {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;
  void SetGraphicDirty();
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace engine::ui
