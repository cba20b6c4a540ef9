/*
 * Decides whether a pick-up appears, then turns, reveals and retires it. CallStart runs its checks
 * in turn and sets startNow only when all of them pass; FixedUpdate does nothing without it. Coins
 * and air items start with their children hidden and are revealed once in range, while mission and
 * letter pick-ups get a copy of a model from GoalItemModels. CallStart reads the item's depth, so
 * the item has to be in place first.
 */
#include "runner/items/ItemInformation.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/items/GoalItemModels.h"
#include "runner/items/HighItemsController.h"
#include "runner/items/ItemStartRules.h"
#include "runner/items/MoveToMagnet.h"

namespace game {

bool ItemInformation::IsShown() const {
  const engine::GameObject* first = Owner().GetChild(0);
  return first && first->ActiveSelf();
}

void ItemInformation::HideChildren() {
  engine::GameObject& self = Owner();
  for (size_t i = 0; i < self.ChildCount(); ++i) self.GetChild(i)->SetActive(false);
}

void ItemInformation::CallStart() {
  engine::GameObject& self = Owner();
  if (Modules::gameGuide == "YES") {
    self.SetActive(false);
    return;
  }
  if (!PhaseAllowsStart(GetTransform().Position().z)) {
    self.SetActive(false);
    return;
  }
  // Rocket and cable flights keep ground items off; useJumper is not tested, so a jump alone does
  // not.
  if ((Modules::useRocket || Modules::useCable) && !heightItem) {
    self.SetActive(false);
    return;
  }
  if ((typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
      (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
    self.SetActive(false);
    return;
  }
  // Drawn only after the fixed conditions hold; a failed draw hands over to objectOther and never
  // reaches startNow.
  if (!PassesChance(percentShow)) {
    UseAlternative(self, objectOther.Get());
    return;
  }
  if (typeItem == TypeItems::coin || heightItem) {
    HideChildren();
    checkShowItems = true;
  }
  if (!PrepareGoalModel()) {
    self.SetActive(false);
    return;
  }
  startNow = true;
}

// False means the pick-up must stay hidden; kinds other than letters and missions need no model
// and give true.
bool ItemInformation::PrepareGoalModel() {
  const GoalItemModelLists& goals = GoalItemModels();
  if (typeItem == TypeItems::challenge) {
    // The next letter expected; once every letter is taken there is none left to show.
    size_t next = Modules::listTextColect.size();
    if (next >= Modules::listTextRequire.size()) return false;
    // With two letters taken, next is 2 and the third required letter is shown.
    indexText = static_cast<int>(next);
    valueText = Modules::listTextRequire[next];
    for (const ChallengeLetterModel& record : goals.listChallenge) {
      if (record.value != valueText) continue;
      if (!record.model) return false;
      ShowModelCopy(*record.model);
      return true;
    }
    return false;
  }
  if (typeItem == TypeItems::missions) {
    // The index comes from server data: one outside the table hides the pick-up.
    int index = Modules::indexItemMissions;
    if (index < 0 || static_cast<size_t>(index) >= goals.listMissions.size()) {
      engine::Log::Warningf("%s: no mission item model %d; the pick-up stays hidden", Owner().Path().c_str(), index);
      return false;
    }
    const ObjectRef& model = goals.listMissions[static_cast<size_t>(index)].model;
    if (!model) return false;
    ShowModelCopy(*model);
  }
  return true;
}

void ItemInformation::ShowModelCopy(const engine::GameObject& model) {
  // The copy is kept while the same model is asked for again, so re-laying a segment makes nothing new.
  if (meshShow && meshSource_.Get() == &model) {
    meshShow->GetTransform().SetLocalPosition(engine::Vector3(0));
    meshShow->SetActive(true);
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  // meshShow holds one copy at a time, so the old one is destroyed before a different model is
  // copied.
  if (meshShow) engine.Destroy(meshShow.Get());
  engine::GameObject* copy = engine.Instantiate(model, &Owner());
  copy->GetTransform().SetLocalPosition(engine::Vector3(0));
  copy->SetActive(true);
  meshShow = copy;
  meshSource_ = const_cast<engine::GameObject*>(&model);
}

// Stops the item until the next CallStart and undoes the turn built up by FixedUpdate; the model
// copy is kept.
void ItemInformation::ResetItem() {
  startNow = false;
  if (meshShow) meshShow->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void ItemInformation::FixedUpdate() {
  if (!startNow) return;
  engine::Engine& engine = engine::Engine::Get();
  if (engine::GameObject* model = meshShow.Get(); model && model->ActiveInHierarchy())
    model->GetTransform().Rotate(engine::Vector3(0, 1, 0), speedRotate * engine.Time().fixedDeltaTime);
  if (Modules::statusGame == StatusGame::play && GetTransform().Position().z <= -Modules::rangeHireBack) {
    Owner().SetActive(false);
    return;
  }
  if (typeItem == TypeItems::coin || heightItem) RevealItems();
}

// Shows the children once per CallStart. An early return leaves checkShowItems set, so the test
// repeats on later steps while the item stays active.
void ItemInformation::RevealItems() {
  if (!checkShowItems) return;
  const bool flying = Modules::useJumper || Modules::useRocket || Modules::useCable;
  // Air items need a flight of some kind; ground coins are held back only by rocket and cable.
  if (heightItem ? !flying : (Modules::useRocket || Modules::useCable)) return;
  const float depth = GetTransform().Position().z;
  // A coin the hero has already passed is never revealed.
  if (depth > Modules::rangeShowCoin || depth <= HeroPosition().z) return;
  // Asked last: the component lookup costs more than the distance, and most coins are far off.
  if (IsPulledByMagnet(Owner())) return;
  // Only the sparkle depends on reducedEffect and play; the children are shown either way.
  if (Modules::reducedEffect <= 1 && Modules::statusGame == StatusGame::play)
    if (HighItemsController* pool = HighItemsController::Find()) pool->PlayEffectCoin(&Owner());
  engine::GameObject& self = Owner();
  for (size_t i = 0; i < self.ChildCount(); ++i) self.GetChild(i)->SetActive(true);
  checkShowItems = false;
}

}  // namespace game
