/*
 * Compares Modules::coinPlayer with the count last seen and turns each increase into a streak,
 * which continues while left_ is above zero and starts afresh otherwise. The countdowns left_ and
 * popLeft_ then give the alpha and scale that Show puts on the text.
 */
#include "ui/hud/CoinStreakPopup.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"

namespace game {

void CoinStreakPopup::Update() {
  const float dt = engine::Engine::Get().Time().deltaTime;
  const int coins = Modules::coinPlayer;
  if (coins < lastCoins_ || Modules::statusGame == StatusGame::menu) {
    // A new run (or the menu): nothing to count yet.
    lastCoins_ = coins;
    streak_ = 0;
    left_ = 0;
  }
  if (coins > lastCoins_) {
    // Three coins and then two more 0.5 s later read "+3" and "+5"; had left_ run out in between,
    // the second would read "+2".
    streak_ = left_ > 0 ? streak_ + (coins - lastCoins_) : coins - lastCoins_;
    lastCoins_ = coins;
    left_ = timeShow;
    popLeft_ = timePop;
    if (engine::ui::Text* text = textStreak.Get()) text->SetText("+" + std::to_string(streak_));
  }
  if (left_ <= 0) {
    Show(0, 1);
    return;
  }
  left_ = std::max(0.0f, left_ - dt);
  popLeft_ = std::max(0.0f, popLeft_ - dt);
  // Full strength for most of its time, fading over the last third.
  const float alpha = std::min(1.0f, left_ / (timeShow / 3));
  // With popLeft_ at 0.075 of 0.15 s the scale is 1.15; a timePop of 0 gives no swell and avoids
  // the division.
  const float scale = 1 + (scalePop - 1) * (timePop > 0 ? popLeft_ / timePop : 0);
  Show(alpha, scale);
}

void CoinStreakPopup::Show(float alpha, float scale) {
  engine::ui::Text* text = textStreak.Get();
  if (!text) return;
  engine::Color color = text->GetColor();
  if (color.a != alpha) {
    color.a = alpha;
    text->SetColor(color);
  }
  engine::Transform& transform = text->Owner().GetTransform();
  if (transform.LocalScale().x != scale) transform.SetLocalScale({scale, scale, 1});
}

}  // namespace game
