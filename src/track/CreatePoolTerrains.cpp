#include "track/CreatePoolTerrains.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "track/TerrainInformation.h"

namespace game {

void CreatePoolTerrains::VisitRefs(engine::RefVisitor& visitor) {
  visitor(listTypeTerrain, listTerrainNow);
  for (ListUseTerrain& row : listUseTerrain) visitor(row.listTerrain);
}

void CreatePoolTerrains::Awake() {
  engine::GameObject& owner = Owner();
  if (!owner.Parent() && !owner.IsPersistent()) engine::Engine::Get().DontDestroyOnLoad(&owner);
}

void CreatePoolTerrains::CallStart() {
  // The pool outlives the loading scene; a second loading screen in the same process finds it
  // built (or building) and must not make a second set of instances.
  if (mesStart) {
    engine::Log::Info("the segment pool is already built; it is kept");
    return;
  }
  indexI = 0;
  indexJ = 0;
  totalObject = 0;
  runTime = 0;
  listTerrainNow.clear();
  listUseTerrain.clear();
  for (const ListCodeTerrain& row : listSceneTerrain) totalObject += static_cast<int>(row.listTerrain.size());
  listUseTerrain.reserve(listSceneTerrain.size());
  if (totalObject == 0) engine::Log::Warning("the segment pool has no segment codes to build");
  mesStart = true;
  CloseFinishedRows();
}

float CreatePoolTerrains::GetPercent() const {
  if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
  return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

TerrainInformation* CreatePoolTerrains::FindTemplate(const std::string& code) const {
  for (const ObjectRef& segmentTemplate : listTypeTerrain) {
    if (!segmentTemplate) continue;
    TerrainInformation* information = segmentTemplate->GetComponent<TerrainInformation>();
    if (information && information->codeTerrain == code) return information;
  }
  return nullptr;
}

// Rows end when their last code is built; an empty row (which the content never has) ends at once.
void CreatePoolTerrains::CloseFinishedRows() {
  while (indexI < static_cast<int>(listSceneTerrain.size()) &&
         indexJ >= static_cast<int>(listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.size())) {
    listUseTerrain.emplace_back(std::move(listTerrainNow));
    listTerrainNow = {};
    ++indexI;
    indexJ = 0;
  }
}

void CreatePoolTerrains::BuildNext() {
  const std::string& code =
      listSceneTerrain[static_cast<size_t>(indexI)].listTerrain[static_cast<size_t>(indexJ)];
  engine::Ref<TerrainInformation> built;
  if (TerrainInformation* segmentTemplate = FindTemplate(code)) {
    engine::GameObject* instance = engine::Engine::Get().Instantiate(segmentTemplate->Owner(), &Owner());
    // Hidden pick-ups and stand-ins of the segment get their physics now, not when first shown.
    if (engine::PhysicsSystem* physics = engine::PhysicsSystem::Current()) physics->PrepareColliders(*instance);
    TerrainInformation* information = instance->GetComponent<TerrainInformation>();
    information->GetStart();
    instance->SetActive(false);
    built = information;
  } else {
    engine::Log::Errorf("no segment template has the code \"%s\" (scene %d, slot %d)", code.c_str(), indexI,
                        indexJ);
  }
  listTerrainNow.push_back(built);
  ++runTime;
  ++indexJ;
  CloseFinishedRows();
}

void CreatePoolTerrains::FixedUpdate() {
  if (mesStart && runTime < totalObject) BuildNext();
}

void CreatePoolTerrains::BuildAll() {
  if (!mesStart) CallStart();
  while (runTime < totalObject) BuildNext();
}

}  // namespace game
