#pragma once
// The opponent's panel during a race: it shows the other player's live picture, and when the race
// is decided the win or lose text over it; when that has been seen the result box opens.
#include <string>
#include <vector>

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
  // The dark band behind the result's text, so it reads on any picture.
  ObjectRef backMessage;
  engine::Ref<engine::ui::Image> imageShowLive;
  engine::Color colorWin{0, 1, 0, 1};
  engine::Color colorLose{1, 0, 0, 1};
  // The result box the effect's end opens.
  ObjectRef resultOnlineBox;
  // The in-run display the effect's end hides.
  ObjectRef containUIPlay;
  // The result scene (a stage with its camera and a ColorBGWinLose) and the point on it where the
  // hero's result model stands; the model shown there now.
  ObjectRef parentResultOnline, pointResultModel, modelResultOnline;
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
  void VisitRefs(engine::RefVisitor& v) override {
    v(textMessage, backMessage, imageShowLive, resultOnlineBox, containUIPlay, parentResultOnline, pointResultModel, modelResultOnline);
  }

 private:
  // One copy per hero and result, made the first time it is shown and kept for the next races.
  struct ResultModel {
    std::string idHero;
    bool win = false;
    ObjectRef model;
  };
  void ShowResultScene(bool win);
  engine::GameObject* ResultModelFor(bool win);

  bool showing_ = false;
  std::vector<ResultModel> resultModels_;
};

}  // namespace game
