#pragma once
// The "+N" beside the run's coin counter: coins taken in a quick row add up on it, it pops a little
// at each one and fades when the row ends. It watches the run's coin count, so every way a coin is
// taken (touched, pulled by the magnet) shows on it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class CoinStreakPopup final : public engine::Component {
  ENGINE_COMPONENT(CoinStreakPopup)
 public:
  engine::Ref<engine::ui::Text> textStreak;
  float timeShow = 0.8f;   // seconds the count stays after the last coin of a row
  float timePop = 0.15f;   // seconds of the little swell at each coin
  float scalePop = 1.3f;

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override { v(textStreak); }

 private:
  void Show(float alpha, float scale);

  int lastCoins_ = 0;
  int streak_ = 0;
  float left_ = 0;
  float popLeft_ = 0;
};

}  // namespace game
