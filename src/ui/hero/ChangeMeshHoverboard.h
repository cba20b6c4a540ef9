#pragma once
// On a child of a board model shown outside the run (the board slung on a hero's back): each time
// it is enabled it gives its parent the mesh and material of the board in use, so such models
// always show the chosen board. A code without a record leaves the model as it is.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace game {

struct SetupMeshHoverboard {
  std::string id;  // the board's code
  std::shared_ptr<engine::render::Mesh> mesh;
  std::shared_ptr<engine::render::Material> material;
};

class ChangeMeshHoverboard final : public engine::Component {
  ENGINE_COMPONENT(ChangeMeshHoverboard)
 public:
  std::vector<SetupMeshHoverboard> listHoverboard;

  void OnEnable() override;
};

}  // namespace game
