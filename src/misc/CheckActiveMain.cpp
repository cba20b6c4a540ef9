#include "misc/CheckActiveMain.h"

#include "state/Modules.h"

namespace game {

void CheckActiveMain::OnEnable() {
  if (engine::GameObject* pool = Modules::poolTerrains.Get()) pool->SetActive(true);
}

// Terrain pool and component go on and off together; while no pool is set, both calls do nothing.
void CheckActiveMain::OnDisable() {
  if (engine::GameObject* pool = Modules::poolTerrains.Get()) pool->SetActive(false);
}

}  // namespace game
