#include "platform/ui/Outline.h"

namespace ui {

void Outline::ModifyMesh(UiMesh& mesh) {
  const engine::Vector2 offsets[4] = {
      {distance_.x, distance_.y}, {distance_.x, -distance_.y}, {-distance_.x, distance_.y}, {-distance_.x, -distance_.y}};
  AddCopiesBehind(mesh, offsets, 4);
}

}  // namespace ui
