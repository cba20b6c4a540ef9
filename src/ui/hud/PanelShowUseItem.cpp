/*
 * Runs one power-up's countdown and its closing. FixedUpdate raises runTimeCool towards totalTime
 * and redraws the fill; at the end SetClosePanel triggers the animation and schedules
 * DestroyPanel, which ends the item on the hero and lowers the panels above. RemovePanel takes the
 * same path by moving the count to its end, while ResetTime starts the count again and cancels a
 * pending close.
 */
#include "ui/hud/PanelShowUseItem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "state/Modules.h"
#include "ui/hud/HudHeroCalls.h"
#include "ui/hud/HudSettleBody.h"

namespace game {
namespace {

const engine::Vector2 kSettleForce{1, -7000};

// Items that keep counting while a flight freezes the other timers.
bool CountsInFlight(TypeItems item) { return item == TypeItems::jetpack || item == TypeItems::hoverbike; }

bool FlightUnderWay() { return Modules::useRocket || Modules::useJumper || Modules::useCable; }

}  // namespace

void PanelShowUseItem::BindMethods(engine::MethodTable& table) {
  table.Bind<&PanelShowUseItem::RemovePanel>("RemovePanel");
  table.Bind<&PanelShowUseItem::SetClosePanel>("SetClosePanel");
  table.Bind<&PanelShowUseItem::DestroyPanel>("DestroyPanel");
}

void PanelShowUseItem::PushDown() {
  if (auto* body = Owner().GetComponent<HudSettleBody>()) body->AddForce(kSettleForce);
}

void PanelShowUseItem::ShowFill(float amount) {
  if (engine::ui::Image* bar = imgProgressBar.Get()) bar->SetFillAmount(amount);
}

float PanelShowUseItem::FillLeft() const {
  // A zero total would divide by zero, so it reads as empty; otherwise 300 steps with 75 elapsed
  // give 225 / 300 = 0.75.
  if (totalTime <= 0) return 0;
  return static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime);
}

void PanelShowUseItem::Start() {
  PushDown();
  ResetTime(timeUseItem);
  if (engine::GameObject* runTime = Owner().Find("RunTime")) imgProgressBar = runTime->GetComponent<engine::ui::Image>();
}

void PanelShowUseItem::ResetTime(engine::Vector2 newTime) {
  timeUseItem = newTime;
  const float drawn = engine::Engine::Get().Rand().Range(newTime.x, newTime.y);
  // The draw is rounded to whole seconds before conversion, so 7.6 counts as 8 seconds.
  totalTime = Modules::SecondsToTimePerFrame(engine::RoundToInt(drawn));
  runTimeCool = 0;
  // A power-up picked again while its panel closes is a new one: the pending close must neither
  // destroy the panel nor end the renewed power-up.
  if (closing) {
    CancelInvoke("DestroyPanel");
    closing = false;
  }
  handleContent = true;
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
  handleContent = handleContentInput;
  runTimeCool = totalTime;
}

void PanelShowUseItem::FixedUpdate() {
  // Game over skips the closing path: no animation, no EndItemOnHero and no lowering of other
  // panels.
  if (Modules::statusGame == StatusGame::over) {
    engine::Engine::Get().Destroy(&Owner());
    return;
  }
  // Closing happens once: the fill is empty and one DestroyPanel is pending.
  if (closing) return;
  if (runTimeCool >= totalTime) {
    ShowFill(0);
    SetClosePanel();
    return;
  }
  // Jetpack and hoverbike panels count on each step that gets here, even outside play; other items
  // need play and no flight, and otherwise keep their fill.
  if (CountsInFlight(codeItemNow) || (!FlightUnderWay() && Modules::statusGame == StatusGame::play)) ++runTimeCool;
  ShowFill(FillLeft());
}

void PanelShowUseItem::SetClosePanel() {
  if (closing) return;
  closing = true;
  if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
  Invoke("DestroyPanel", kCloseSeconds);
}

void PanelShowUseItem::DestroyPanel() {
  if (Owner().IsDestroyQueued()) return;
  closing = false;
  if (handleContent) HudHeroCalls::EndItemOnHero(codeItemNow);

  // The panels above this one in its column drop one row.
  if (engine::GameObject* column = Owner().Parent()) {
    for (size_t i = 0; i < column->ChildCount(); ++i) {
      engine::GameObject* other = column->GetChild(i);
      if (other == &Owner() || other->IsDestroyQueued()) continue;
      auto* panel = other->GetComponent<PanelShowUseItem>();
      // Parity picks the column: when slot 2 leaves, 4 and 6 become 2 and 4, while 0, 3 and 5
      // stay.
      if (!panel || panel->numberSlot % 2 != numberSlot % 2 || panel->numberSlot <= numberSlot) continue;
      panel->numberSlot -= 2;
      panel->PushDown();
    }
  }
  engine::Engine::Get().Destroy(&Owner());
}

}  // namespace game
