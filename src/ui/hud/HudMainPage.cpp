/*
 * Offers the method to the "MainCamera" under the main page root, then to the one the engine
 * finds, and stops at the first that accepts it, so a call is not answered twice.
 */
#include "ui/hud/HudMainPage.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/Modules.h"

namespace game {

bool HudMainPage::Call(std::string_view method) {
  if (engine::GameObject* root = Modules::containMainGame.Get())
    if (engine::GameObject* camera = root->Find("MainCamera"); camera && camera->SendMessage(method)) return true;
  if (engine::Engine* engine = engine::Engine::TryGet())
    if (engine::GameObject* camera = engine->Find("MainCamera"); camera && camera->SendMessage(method)) return true;
  engine::Log::Warningf("no main page answers %.*s", static_cast<int>(method.size()), method.data());
  return false;
}

}  // namespace game
