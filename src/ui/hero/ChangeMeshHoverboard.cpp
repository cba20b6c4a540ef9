/*
 * Finds the record whose id equals Modules::codeSkisUse and puts its mesh and material on the
 * parent's renderer; the first match wins, and a null field leaves what the renderer already has.
 */
#include "ui/hero/ChangeMeshHoverboard.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/Modules.h"

namespace game {

void ChangeMeshHoverboard::OnEnable() {
  engine::GameObject* parent = Owner().Parent();
  auto* renderer = parent ? parent->GetComponent<engine::render::MeshRenderer>() : nullptr;
  if (!renderer) return;
  for (const SetupMeshHoverboard& board : listHoverboard) {
    if (board.id != Modules::codeSkisUse) continue;
    if (board.mesh) renderer->mesh = board.mesh;
    if (board.material) renderer->SetMaterial(board.material);
    return;
  }
}

}  // namespace game
