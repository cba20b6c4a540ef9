#pragma once
// The opponent's panel during a race: it shows the other player's live picture, and when the race
// is decided the win or lose text over it; when that has been seen the result box opens.
#include "online/race/RaceOutcome.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class RunEffectViewEnemy final : public engine::Component {
  ENGINE_COMPONENT(RunEffectViewEnemy)
 public:
  static constexpr float kEffectSeconds = 1.5f;

  engine::Ref<engine::ui::Text> textMessage;
  engine::Ref<engine::ui::Image> imageShowLive;
  engine::Color colorWin{0, 1, 0, 1};
  engine::Color colorLose{1, 0, 0, 1};
  // The result box the effect's end opens.
  ObjectRef resultOnlineBox;
  bool mesWin = true;
  std::string stringTitle;
  int bonusCoins = 0;

  // A new race: no result, the live picture waits for its first frame.
  void ResetView();
  // The race is decided; the counters were already moved (RecordRaceResult).
  void StartView(const RaceResult& result);
  void HideEffect();
  // A new live picture of the other player.
  void ShowLive(const std::shared_ptr<engine::render::Texture>& picture);

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override { v(textMessage, imageShowLive, resultOnlineBox); }

 private:
  bool showing_ = false;
};

}  // namespace game
