#pragma once
// One power-up timer panel under Modules::containMesItems: its "RunTime" fill shrinks over the
// power-up's drawn duration, counted in physics steps, and when it runs out the panel closes, ends
// the power-up on the hero and lets the panels above it in its column drop one row.
//
// Slots: even slots are the left column, odd the right; row = slot ÷ 2.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "state/Enums.h"

namespace engine::ui {
class Image;
}

namespace game {

class PanelShowUseItem final : public engine::Component {
  ENGINE_COMPONENT(PanelShowUseItem)
 public:
  static constexpr float kCloseSeconds = 0.3f;

  int numberSlot = 0;
  TypeItems codeItemNow = TypeItems::coin;
  engine::Vector2 timeUseItem{0, 0};  // seconds, x shortest, y longest
  int totalTime = 0;                   // physics steps
  int runTimeCool = 0;                 // steps elapsed
  engine::Ref<engine::ui::Image> imgProgressBar;
  bool handleContent = true;           // closing also ends the power-up on the hero

  void Start() override;
  void FixedUpdate() override;
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(imgProgressBar); }
  static void BindMethods(engine::MethodTable& table);

  // A new duration drawn from newTime; the count starts again, and a close under way is called off.
  void ResetTime(engine::Vector2 newTime);
  // Closes at the next step; handleContentInput false leaves the power-up on the hero.
  void RemovePanel(bool handleContentInput);
  void SetClosePanel();
  void DestroyPanel();

  // Between SetClosePanel and DestroyPanel.
  bool Closing() const { return closing; }
  // The time left as shown by the fill, 1 full to 0 empty.
  float FillLeft() const;

 private:
  // One downward push on the panel's body so it settles into its row.
  void PushDown();
  void ShowFill(float amount);

  bool closing = false;
};

}  // namespace game
