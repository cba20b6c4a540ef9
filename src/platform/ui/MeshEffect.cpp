/*
 * Marks the graphic on the same object dirty; without one, nothing happens.
 */
#include "platform/ui/MeshEffect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

void MeshEffect::SetGraphicDirty() {
  if (auto* graphic = Owner().GetComponent<Graphic>()) graphic->SetDirty();
}

}  // namespace engine::ui
