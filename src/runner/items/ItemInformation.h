#pragma once
// On every pick-up: whether it appears when its segment lays it, the spin of its model, hiding it
// once the hero has left it behind, and revealing its coins when the hero comes close.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "state/Enums.h"
#include "state/Modules.h"

namespace game {

class ItemInformation final : public engine::Component {
  ENGINE_COMPONENT(ItemInformation)
 public:
  TypeItems typeItem = TypeItems::coin;
  int percentShow = 100;   // chance in percent that it appears when started
  ObjectRef objectOther;   // shown and started instead when it does not appear
  ObjectRef pointFllow;    // nextGate: the point the camera follows
  ObjectRef meshShow;      // the model that spins; made at start for mission items and letters
  float speedRotate = 50;  // degrees per second about the model's own vertical axis
  bool heightItem = false;  // hangs in the air, meant to be reached in flight
  std::string valueText;    // challenge: the letter it carries
  int indexText = -1;       // challenge: the letter's position in the word
  bool checkShowItems = false;  // its parts are hidden and wait to be revealed
  bool startNow = false;        // started and live

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&ItemInformation::CallStart>("CallStart");
    table.Bind<&ItemInformation::ResetItem>("ResetItem");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(objectOther, pointFllow, meshShow, meshSource_); }

  // Decides whether the pick-up appears and prepares it.
  void CallStart();
  // Not live any more; the spinning model back to zero rotation.
  void ResetItem();
  void FixedUpdate() override;

  // Whether the coin shows (its first child is active): taken or unrevealed coins do not.
  bool IsShown() const;

 private:
  void HideChildren();
  void RevealItems();
  // Mission items and challenge letters show the model their goal asks for; false hides the pick-up.
  bool PrepareGoalModel();
  void ShowModelCopy(const engine::GameObject& model);

  ObjectRef meshSource_;  // the model meshShow was copied from, so a re-start reuses the copy
};

}  // namespace game
