#pragma once
// The pool of track segments: at the loading screen it makes one hidden instance of every segment
// of every track scene, one per physics step, as children of its own object, which survives every
// scene change. The chain only shows, moves and hides these instances; none is made during play.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/RefVisitor.h"
#include "state/Modules.h"
#include "track/ListCodeTerrain.h"
#include "track/ListUseTerrain.h"

namespace game {

class TerrainInformation;

class CreatePoolTerrains final : public engine::Component {
  ENGINE_COMPONENT(CreatePoolTerrains)
 public:
  ObjectRefList listTypeTerrain;                // segment templates, each with a TerrainInformation
  std::vector<ListCodeTerrain> listSceneTerrain;  // one row per track scene: its codes
  std::vector<ListUseTerrain> listUseTerrain;     // filled by the build, row for row
  int totalObject = 0;                          // instances to build
  int runTime = 0;                              // instances built so far
  bool mesStart = false;
  int indexI = 0;  // row of the next code
  int indexJ = 0;  // position of the next code in its row
  std::vector<engine::Ref<TerrainInformation>> listTerrainNow;  // the row being built

  static void BindMethods(engine::MethodTable& table) { table.Bind<&CreatePoolTerrains::CallStart>("CallStart"); }
  void VisitRefs(engine::RefVisitor& visitor) override;

  void Awake() override;
  // Counts the instances and starts the build; once per launch (later calls keep the pool).
  void CallStart();
  // The built fraction, 0 to 1 (1 when there is nothing to build).
  float GetPercent() const;
  bool IsDone() const { return mesStart && runTime >= totalObject; }
  // Builds everything that is left at once (a main scene started without the loading screen).
  void BuildAll();
  void FixedUpdate() override;

 private:
  void BuildNext();
  TerrainInformation* FindTemplate(const std::string& code) const;
  void CloseFinishedRows();
};

}  // namespace game
