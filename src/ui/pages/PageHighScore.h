#pragma once
// The new-best-score page: the best score counts up while the chosen hero walks into view, and a
// tap (or the back key) moves on to the mystery boxes of the run or to the results. It sits on the
// high-score page root's "MainCamera" object.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class PageHighScore final : public engine::Component {
  ENGINE_COMPONENT(PageHighScore)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  TextRef textHighScore;  // carries the count-up effect
  TextRef textTitleHighScore, textTapToContinue;
  ObjectRef buttonWatchReplay;  // shown while the new best run's replay is kept
  TextRef textWatchReplay;
  engine::Vector3 pointBeginHero{0, 0, 0};  // world position where the hero copy appears
  engine::Vector3 pointShowHero{0, 0, 0};   // and where it stops
  engine::Vector3 angleBeginHero{0, 0, 0};  // its rotation, Euler degrees
  float speedMove = 3;                      // world units per second
  ObjectRef myHero;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override;
  void Update() override;

  void CallStart();
  void ChangeAllLanguage();
  void TapToContinue();
  void MovePageOver();
  void WatchReplayClick();

 private:
  void ShowHero();
  int64_t startFrame_ = -1;  // the back key of the frame that opened the page belongs to the page before
};

}  // namespace game
