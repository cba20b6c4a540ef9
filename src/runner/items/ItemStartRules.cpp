#include "runner/items/ItemStartRules.h"

#include "platform/core/Engine.h"
#include "runner/obstacles/BarrierController.h"
#include "runner/items/ItemInformation.h"
#include "state/Modules.h"

namespace game {

// With percent 30 the draws 0 to 29 pass, so 100 lets everything through and 0 nothing.
bool PassesChance(int percent) { return engine::Engine::Get().Rand().Range(0, 100) < percent; }

bool PhaseAllowsStart(float nearDepth) {
  switch (Modules::statusGame) {
    case StatusGame::play: return true;
    case StatusGame::bonusEffect:
      if (Modules::useBonus) return true;
      return nearDepth > Modules::rangeTakeOff;
    case StatusGame::menu:
    case StatusGame::start:
    case StatusGame::flyScene: return nearDepth > Modules::rangeTakeOff;
    case StatusGame::pause:
    case StatusGame::over:
    case StatusGame::stop: return false;
  }
  return false;
}

void UseAlternative(engine::GameObject& self, engine::GameObject* objectOther) {
  // An object set as its own alternative is simply hidden; starting it here would draw for it
  // again.
  if (objectOther && objectOther != &self) {
    // Shown before CallStart, because that call may hide it again.
    objectOther->SetActive(true);
    if (auto* barrier = objectOther->GetComponent<BarrierController>()) {
      barrier->CallStart();
    } else if (auto* item = objectOther->GetComponent<ItemInformation>()) {
      item->CallStart();
    } else {
      // A group of pick-ups (a coin row) stands in: each child is shown and started.
      for (size_t i = 0; i < objectOther->ChildCount(); ++i) {
        engine::GameObject* child = objectOther->GetChild(i);
        child->SetActive(true);
        if (auto* childItem = child->GetComponent<ItemInformation>()) childItem->CallStart();
      }
    }
  }
  self.SetActive(false);
}

engine::Vector3 HeroPosition() {
  engine::GameObject* hero = Modules::mainCharacter.Get();
  return hero ? hero->GetTransform().Position() : engine::Vector3(0);
}

}  // namespace game
