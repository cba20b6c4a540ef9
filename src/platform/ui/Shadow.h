#pragma once
// A copy of the graphic's mesh drawn behind it, offset and in one colour.
#include <cstddef>

#include "platform/ui/MeshEffect.h"

namespace engine::ui {

class Shadow : public MeshEffect {
  ENGINE_COMPONENT(Shadow)
 public:
  const engine::Color& EffectColor() const { return color_; }
  void SetEffectColor(const engine::Color& color) {
    color_ = color;
    SetGraphicDirty();
  }
  const engine::Vector2& EffectDistance() const { return distance_; }
  void SetEffectDistance(engine::Vector2 distance) {
    distance_ = distance;
    SetGraphicDirty();
  }
  void ModifyMesh(UiMesh& mesh) override;

 protected:
  // Puts one copy of the mesh per offset, in the effect colour, before (under) the original.
  void AddCopiesBehind(UiMesh& mesh, const engine::Vector2* offsets, size_t count);

  engine::Color color_{0, 0, 0, 0.5f};
  engine::Vector2 distance_{1, -1};
};

}  // namespace engine::ui
