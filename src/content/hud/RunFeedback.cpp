/*
 * Builds the two bits of feedback laid over a run and plays the first of them. The crash flash is
 * an inactive white sheet that PlayCrashFlash finds by name; the coin pop-up hangs under the coin
 * counter and is driven by its CoinStreakPopup.
 */
#include "content/hud/RunFeedback.h"

#include "content/hud/HudBuild.h"
#include "platform/core/Log.h"
#include "misc/ScreenFlash.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/CoinStreakPopup.h"
#include "platform/ui/Shadow.h"

namespace game {
namespace {

const engine::Color kStreakColor{1, 0.86f, 0.3f, 0};  // coin gold, hidden until a coin comes

}  // namespace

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
  // Nothing happens when the root, the flash or its ScreenFlash is absent.
  if (auto* effect = flash ? flash->GetComponent<ScreenFlash>() : nullptr) effect->Flash();
}

// Returns null when there is no panel. The pop-up is centred under the 128-wide panel at x = -64;
// its top is at -68 + 18 = -50, 6 units below the panel's bottom edge at -44.
engine::GameObject* BuildCoinStreakPopup(engine::Engine& engine, engine::GameObject* coinPanel) {
  if (!coinPanel) {
    engine::Log::Error("the run's coin counter has no panel; the coin pop-up is not built");
    return nullptr;
  }
  // Just under the counter's panel (pinned by its top-right corner, 128 x 44).
  engine::GameObject* popup = hud::Widget(engine, "CoinStreakPopup", coinPanel, {0.5f, 0.5f}, {-64, -68}, {120, 36});
  // Unlike the crash flash this object stays active; the colour's zero alpha is what hides it.
  engine::ui::Text* label = hud::Label(*popup, 28, engine::text::TextAnchor::MiddleCenter, kStreakColor);
  label->SetRaycastTarget(false);
  label->Owner().AddComponent<engine::ui::Shadow>()->SetEffectDistance({2, -2});
  auto* streak = popup->AddComponent<CoinStreakPopup>();
  streak->textStreak = label;
  return popup;
}

}  // namespace game
