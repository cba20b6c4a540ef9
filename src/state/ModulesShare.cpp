/*
 * Passes a share request to the social controller by message, and tests whether the reward hero's
 * code is already in the unlocked list.
 */
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/Modules.h"

namespace game {

void Modules::ClickShareFB() {
  engine::GameObject* controller = facebookController.Get();
  if (!controller || !controller->SendMessage("ShareGame")) engine::Log::Warning("no social controller; nothing is shared");
}

bool Modules::CheckReceivedFB() {
  return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

}  // namespace game
