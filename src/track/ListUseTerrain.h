#pragma once
// One track scene of the built pool: the segment instances in the same order as the scene's codes.
// An entry is empty when no template had the code.
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace game {

class TerrainInformation;

struct ListUseTerrain {
  explicit ListUseTerrain(std::vector<engine::Ref<TerrainInformation>> list) : listTerrain(std::move(list)) {}
  std::vector<engine::Ref<TerrainInformation>> listTerrain;
};

}  // namespace game
