#pragma once
// The low-poly models of the pick-ups: coins, keys, the power-ups, the boxes and the balloon. Each
// is made once per process and shared by every pick-up that shows it; a model is centred on its own
// origin, its face towards the hero (-z).
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "state/Enums.h"

namespace game::items {

// The coin's model.
std::shared_ptr<engine::render::Mesh> CoinModel();
// The model of a pick-up kind, or null for kinds drawn otherwise (mission items and challenge
// letters take their goal's model; tunnel markers and gates show nothing of their own).
std::shared_ptr<engine::render::Mesh> ItemModel(TypeItems kind);
// The material every pick-up model is drawn with.
const std::shared_ptr<engine::render::Material>& ItemMaterial();

}  // namespace game::items
