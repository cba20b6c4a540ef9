#pragma once
// One track scene of the pool builder: its segment codes in slot order.
#include <string>
#include <utility>
#include <vector>

namespace game {

struct ListCodeTerrain {
  explicit ListCodeTerrain(std::vector<std::string> list) : listTerrain(std::move(list)) {}
  std::vector<std::string> listTerrain;
};

}  // namespace game
