#pragma once
// One track segment: its code, length and alternates, and the obstacles, pick-ups and coins it
// re-arms each time the chain lays it. Every segment of the pool is a copy of a template carrying
// this component.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/RefVisitor.h"
#include "state/Modules.h"

namespace game {

class TerrainInformation final : public engine::Component {
  ENGINE_COMPONENT(TerrainInformation)
 public:
  // Compared as exact text, never parsed; saved joined with ";", so it never holds one.
  std::string codeTerrain = "A00";
  // Length along the depth axis; the segment's position is its centre.
  float lengthTerrain = 5;
  // Codes that may stand in this segment's slot; empty means none.
  StringList listTerrainRan;
  // Chance in percent (0 to 100) that an alternate is tried when the slot is laid at random.
  int percentRan = 0;
  // The segment may serve as the resume point of the next run.
  bool supportMenu = true;

  ObjectRef objectTwoSide;    // side scenery, hidden at the lowest effect level
  ObjectRef containDisplays;  // direct children: display objects
  ObjectRef containInsteads;  // direct children: substitutes
  ObjectRef coinDisplays;     // children are groups; their children are display objects
  ObjectRef coinInsteads;     // the same for substitutes
  // Further display objects: an obstacle or pick-up counts itself, anything else its children.
  ObjectRefList listObjectChilds;

  // Collected once by GetStart, with the local position of each at that moment.
  ObjectRefList listDisplays;
  ObjectRefList listInsteads;
  std::vector<engine::Vector3> listOriginPointDisplays;
  std::vector<engine::Vector3> listOriginPointInsteads;

  // The gradual re-arm: position in the list, 0 hiding substitutes / 1 re-arming displays, running.
  int runReset = 0;
  int typeReset = 0;
  bool startReset = false;
  int handelPerTime = 10;  // iterations per frame

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&TerrainInformation::GetStart>("GetStart");
    table.Bind<&TerrainInformation::Restart>("Restart");
  }
  void VisitRefs(engine::RefVisitor& visitor) override;

  void GetStart();
  // Re-arms the segment's objects: at once, or with handleSafe a few per frame.
  void Restart(bool handleSafe);
  void Update() override;

  // How many display objects carry neither an obstacle controller nor a pick-up component.
  int UnarmedDisplayCount() const;

 private:
  // What starts a display object: the first component binding "CallStart" of the obstacle
  // controller, else of the pick-up component. Found once by GetStart.
  struct Starter {
    engine::Ref<engine::Component> component;
    const engine::MethodTable::Entry* method = nullptr;
  };
  void CollectChildren(const ObjectRef& container, ObjectRefList& into);
  void CollectGroups(const ObjectRef& container, ObjectRefList& into);
  void ArmDisplay(size_t index);
  void ParkInstead(size_t index);

  std::vector<Starter> displayStarters_;
};

// The component of the given class name on the object, if any (obstacle and pick-up components
// belong to the runner; the track knows them by name only).
engine::Component* FindComponentByTypeName(const engine::GameObject& object, const char* typeName);

inline constexpr const char* kObstacleComponentName = "BarrierController";
inline constexpr const char* kPickUpComponentName = "ItemInformation";

}  // namespace game
