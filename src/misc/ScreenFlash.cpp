/*
 * Runs a timed fade: Flash loads the timer and shows the object, and Update counts down and hides
 * it at the end. The timer left_ holds the remaining seconds, and zero means idle.
 */
#include "misc/ScreenFlash.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"

namespace game {

void ScreenFlash::Flash() {
  // The floor keeps a zero or negative timeFade from ending the flash before it starts. Flashing
  // again during a fade restarts the time.
  left_ = std::max(timeFade, 0.01f);
  // Reduced motion: a third of the strength, so a crash never blinds the screen.
  SetAlpha(Modules::reducedMotion == 1 ? alphaStart * 0.3f : alphaStart);
  Owner().SetActive(true);
}

void ScreenFlash::Update() {
  if (left_ <= 0) return;
  left_ -= engine::Engine::Get().Time().unscaledDeltaTime;
  if (left_ <= 0) {
    left_ = 0;
    SetAlpha(0);
    Owner().SetActive(false);
    return;
  }
  SetAlpha(alphaStart * left_ / std::max(timeFade, 0.01f));
}

void ScreenFlash::SetAlpha(float alpha) {
  engine::ui::Image* image = imageFlash.Get();
  if (!image) return;
  // Only the alpha is replaced; the image keeps its own tint.
  engine::Color color = image->GetColor();
  color.a = alpha;
  image->SetColor(color);
}

}  // namespace game
