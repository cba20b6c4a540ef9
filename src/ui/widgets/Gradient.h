#pragma once
// A colour gradient over a label: each time the label's mesh is rebuilt, every vertex takes the
// blend from EndColor (at the lowest, or leftmost, vertex) to StartColor (at the highest, or
// rightmost), shifted by Offset.
#include "platform/core/Math.h"
#include "platform/ui/MeshEffect.h"

namespace game {

class Gradient final : public engine::ui::MeshEffect {
  ENGINE_COMPONENT(Gradient)
 public:
  enum class Type : int { Vertical = 0, Horizontal = 1 };

  Type GradientType = Type::Vertical;
  float Offset = 0;
  engine::Color StartColor{1, 1, 1, 1};
  engine::Color EndColor{0, 0, 0, 1};

  void SetStartColor(const engine::Color& color);
  void SetEndColor(const engine::Color& color);
  void ModifyMesh(engine::ui::UiMesh& mesh) override;
};

}  // namespace game
