/*
 * Gathers a segment's display objects and substitutes, remembers where each one stood, and puts
 * them back whenever the segment is used again. GetStart has to run first, while the objects are
 * still in their original places, because it fills the lists that the rest works from. Restart
 * then resets everything in one call or only starts a pass that Update carries on over several
 * frames. Both ways park the substitutes before they arm the displays.
 */
#include "track/TerrainInformation.h"

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

// Matches the exact class name and returns the first hit, or null; the object keeps ownership of
// the component.
engine::Component* FindComponentByTypeName(const engine::GameObject& object, const char* typeName) {
  for (const auto& component : object.Components())
    if (std::strcmp(component->TypeName(), typeName) == 0) return component.get();
  return nullptr;
}

void TerrainInformation::VisitRefs(engine::RefVisitor& visitor) {
  visitor(objectTwoSide, containDisplays, containInsteads, coinDisplays, coinInsteads);
  visitor(listObjectChilds, listDisplays, listInsteads);
  for (Starter& starter : displayStarters_) visitor(starter.component);
}

void TerrainInformation::CollectChildren(const ObjectRef& container, ObjectRefList& into) {
  if (!container) return;
  for (size_t i = 0; i < container->ChildCount(); ++i) into.emplace_back(container->GetChild(i));
}

// Goes two levels down: the container's children are only groups, and what they hold is collected.
void TerrainInformation::CollectGroups(const ObjectRef& container, ObjectRefList& into) {
  if (!container) return;
  for (size_t i = 0; i < container->ChildCount(); ++i) CollectChildren(ObjectRef(container->GetChild(i)), into);
}

void TerrainInformation::GetStart() {
  // Collected once per instance; a second call starts the lists over rather than doubling them.
  listDisplays.clear();
  listInsteads.clear();
  listOriginPointDisplays.clear();
  listOriginPointInsteads.clear();
  displayStarters_.clear();

  CollectChildren(containDisplays, listDisplays);
  CollectChildren(containInsteads, listInsteads);
  CollectGroups(coinDisplays, listDisplays);
  CollectGroups(coinInsteads, listInsteads);
  for (const ObjectRef& entry : listObjectChilds) {
    if (!entry) continue;
    // An entry that is itself an obstacle or pick-up is listed whole, so its children are not
    // taken as separate displays.
    if (FindComponentByTypeName(*entry, kObstacleComponentName) ||
        FindComponentByTypeName(*entry, kPickUpComponentName))
      listDisplays.push_back(entry);
    else
      CollectChildren(entry, listDisplays);
  }

  listOriginPointDisplays.reserve(listDisplays.size());
  displayStarters_.reserve(listDisplays.size());
  for (const ObjectRef& display : listDisplays) {
    // A null display still gets a zero position and an empty starter, which keeps the three lists
    // aligned by index for ArmDisplay.
    listOriginPointDisplays.push_back(display ? display->GetTransform().LocalPosition() : engine::Vector3(0));
    Starter starter;
    if (display) {
      engine::Component* component = FindComponentByTypeName(*display, kObstacleComponentName);
      // The obstacle controller wins when an object carries both components.
      if (!component) component = FindComponentByTypeName(*display, kPickUpComponentName);
      if (component) {
        starter.component = component;
        starter.method = component->Methods().Find("CallStart");
        if (!starter.method)
          engine::Log::Errorf("%s: %s binds no \"CallStart\"; it is shown but never started",
                              display->Path().c_str(), component->TypeName());
      }
    }
    displayStarters_.push_back(starter);
  }
  listOriginPointInsteads.reserve(listInsteads.size());
  for (const ObjectRef& instead : listInsteads)
    listOriginPointInsteads.push_back(instead ? instead->GetTransform().LocalPosition() : engine::Vector3(0));
}

// Null displays count too, while a component that lacks "CallStart" does not, since its starter
// still holds the component.
int TerrainInformation::UnarmedDisplayCount() const {
  int count = 0;
  for (const Starter& starter : displayStarters_)
    if (!starter.component) ++count;
  return count;
}

void TerrainInformation::ParkInstead(size_t index) {
  engine::GameObject* instead = listInsteads[index].Get();
  if (!instead) return;
  instead->SetActive(false);
  instead->GetTransform().SetLocalPosition(listOriginPointInsteads[index]);
}

void TerrainInformation::ArmDisplay(size_t index) {
  engine::GameObject* display = listDisplays[index].Get();
  if (!display) return;
  // The object is active and back in place before "CallStart" runs, so the started component sees
  // its restored state.
  display->SetActive(true);
  display->GetTransform().SetLocalPosition(listOriginPointDisplays[index]);
  const Starter& starter = displayStarters_[index];
  if (starter.method && starter.component) starter.method->call(*starter.component, engine::MethodArg());
}

void TerrainInformation::Restart(bool handleSafe) {
  if (objectTwoSide) objectTwoSide->SetActive(Modules::reducedEffect != 2);
  if (!handleSafe) {
    // Stops a gradual pass still under way; otherwise Update would go on and start the displays a
    // second time.
    startReset = false;
    for (size_t i = 0; i < listInsteads.size(); ++i) ParkInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) ArmDisplay(i);
    return;
  }
  // Rewinding both counters lets a new request replace a half-finished pass from the beginning.
  runReset = 0;
  typeReset = 0;
  startReset = true;
}

// With 12 substitutes, 5 displays and handelPerTime 10, the first frame parks 10. The second parks
// 2, spends one iteration switching phase, arms 5 and ends the pass on its ninth iteration.
// handelPerTime must be above zero or the pass never advances.
void TerrainInformation::Update() {
  if (!startReset) return;
  for (int iteration = 0; iteration < handelPerTime; ++iteration) {
    if (typeReset == 0) {
      if (runReset < static_cast<int>(listInsteads.size())) {
        ParkInstead(static_cast<size_t>(runReset));
        ++runReset;
      } else {
        runReset = 0;
        typeReset = 1;
      }
      continue;
    }
    if (runReset >= static_cast<int>(listDisplays.size())) {
      runReset = 0;
      typeReset = 0;
      startReset = false;
      return;
    }
    ArmDisplay(static_cast<size_t>(runReset));
    ++runReset;
  }
}

}  // namespace game
