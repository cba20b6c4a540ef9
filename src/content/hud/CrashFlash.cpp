/*
 * Builds a white image stretched over the whole layer, fully transparent and inactive at first,
 * and later finds it by name to have its ScreenFlash play.
 */
#include "content/hud/CrashFlash.h"

#include "content/hud/HudBuild.h"
#include "misc/ScreenFlash.h"
#include "platform/ui/RectTransform.h"

namespace game {

engine::GameObject* BuildCrashFlash(engine::Engine& engine, engine::GameObject* layer) {
  engine::GameObject* flash = engine.CreateObject(kCrashFlashName, layer);
  flash->AddComponent<engine::ui::RectTransform>()->Stretch();
  engine::ui::Image* image = hud::Panel(*flash, {1, 1, 1, 0});
  // It lies over the buttons for a moment: presses go through it.
  image->SetRaycastTarget(false);
  auto* effect = flash->AddComponent<ScreenFlash>();
  effect->imageFlash = image;
  flash->SetActive(false);
  return flash;
}

void PlayCrashFlash(engine::GameObject* root) {
  engine::GameObject* flash = root ? root->FindDescendant(kCrashFlashName) : nullptr;
  // The root, the named object and the ScreenFlash may each be absent; the call then does nothing.
  if (auto* effect = flash ? flash->GetComponent<ScreenFlash>() : nullptr) effect->Flash();
}

}  // namespace game
