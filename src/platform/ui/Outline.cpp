/*
 * Passes four diagonal offsets, every sign pairing of distance_, to AddCopiesBehind to surround
 * the graphic.
 */
#include "platform/ui/Outline.h"

namespace engine::ui {

void Outline::ModifyMesh(UiMesh& mesh) {
  const engine::Vector2 offsets[4] = {
      {distance_.x, distance_.y}, {distance_.x, -distance_.y}, {-distance_.x, distance_.y}, {-distance_.x, -distance_.y}};
  AddCopiesBehind(mesh, offsets, 4);
}

}  // namespace engine::ui
