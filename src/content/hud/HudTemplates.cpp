// The templates of the in-run widgets: timer panels (one per column, mirrored), the boost button
// and the "+N" pop-up. Sizes are in the units of the HUD's columns (see HudContent.cpp).
#include "content/hud/HudAnimations.h"
#include "content/hud/HudBuild.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shadow.h"
#include "ui/hud/BoostButtons.h"
#include "ui/widgets/ButtonItemBuy.h"
#include "ui/hud/HudSettleBody.h"
#include "ui/hud/HudWidgets.h"

namespace game::hud {
namespace {

constexpr float kPanelWidth = 240, kPanelHeight = 56;
constexpr float kButtonWidth = 240, kButtonHeight = 110;
const engine::Color kPanelColor{0.04f, 0.08f, 0.18f, 0.78f};
const engine::Color kBarBackColor{1, 1, 1, 0.18f};
const engine::Color kBarColor{0.35f, 0.85f, 1, 1};
const engine::Color kButtonColor{0.1f, 0.22f, 0.45f, 0.9f};
const engine::Color kLockColor{0.16f, 0.16f, 0.19f, 1};
const engine::Color kShackleColor{0.62f, 0.62f, 0.68f, 1};
const engine::Color kPopupColor{1, 0.9f, 0.2f, 1};

void AddAnimator(engine::GameObject& object, engine::ControllerHandle controller) {
  object.AddComponent<engine::Animator>()->SetController(std::move(controller));
}

}  // namespace

// rightColumn changes the name and mirrors the insides; size, animator and body are the same for
// both columns. Built at (0, 0) under the template root, as a pattern to copy.
engine::GameObject* BuildTimerPanelTemplate(engine::Engine& engine, bool rightColumn) {
  engine::GameObject* panel = Widget(engine, rightColumn ? "panelShowEatItemsRight" : "panelShowEatItemsLeft",
                                     &engine.TemplateRoot(), {0, 0}, {0, 0}, {kPanelWidth, kPanelHeight});
  Panel(*panel, kPanelColor);
  AddAnimator(*panel, TimerPanelController());
  auto* body = panel->AddComponent<HudSettleBody>();
  // The body takes the column's row height, not the picture's kPanelHeight.
  body->size = {kPanelWidth, HudWidgets::kRowHeight};

  // The icon sits on the screen's edge side, the bar towards the middle, shrinking towards the icon.
  const float iconX = rightColumn ? kPanelWidth - 30 : 30;
  // Icon and bar stay 8 units apart in both columns: on the left the icon spans 6 to 54 and the
  // bar 62 to 228, on the right the bar spans 12 to 178 and the icon 186 to 234.
  const float barLeft = rightColumn ? 12 : 62;
  const engine::Vector2 barSize{166, 14};
  engine::GameObject* icon = Widget(engine, "Icon", panel, {0.5f, 0.5f}, {iconX, kPanelHeight / 2}, {48, 48});
  Panel(*icon, {1, 1, 1, 1})->SetPreserveAspect(true);

  engine::GameObject* back = Widget(engine, "RunTimeBack", panel, {0, 0.5f}, {barLeft, kPanelHeight / 2}, barSize);
  Panel(*back, kBarBackColor);
  // Same rect as the back and created after it, so it draws on top and the back shows through
  // wherever the bar has emptied.
  engine::GameObject* runTime = Widget(engine, "RunTime", panel, {0, 0.5f}, {barLeft, kPanelHeight / 2}, barSize);
  engine::ui::Image* bar = Panel(*runTime, kBarColor);
  bar->SetType(engine::ui::ImageType::Filled);
  bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  // The fill is anchored at the icon's end: origin 1 is the right edge, 0 the left.
  bar->SetFillOrigin(rightColumn ? 1 : 0);
  bar->SetFillAmount(1);

  // Overlaps the icon's lower corner nearest the bar: x = 30 + 18 = 48 on the left, 210 - 18 = 192
  // on the right.
  engine::GameObject* number =
      Widget(engine, "Number", panel, {0.5f, 0.5f}, {rightColumn ? iconX - 18 : iconX + 18, 12}, {40, 24});
  Label(*number, 22, engine::text::TextAnchor::MiddleCenter, {1, 1, 1, 1});
  number->AddComponent<engine::ui::Shadow>();
  return panel;
}

engine::GameObject* BuildBoostButtonTemplate(engine::Engine& engine) {
  engine::GameObject* button =
      Widget(engine, "panelShowBuyItems", &engine.TemplateRoot(), {0, 0}, {0, 0}, {kButtonWidth, kButtonHeight});
  engine::ui::Image* face = Panel(*button, kButtonColor);
  // Panel switches presses off; without this line the button could not be tapped.
  face->SetRaycastTarget(true);
  auto* buy = button->AddComponent<ButtonItemBuy>();
  // The handler is bound by its name, so renaming ClickButton means changing this string too.
  button->AddComponent<engine::ui::Button>()->onClick.AddMethod(buy, "ClickButton");
  AddAnimator(*button, BoostButtonController());
  auto* body = button->AddComponent<HudSettleBody>();
  // The height is the step between stacked buttons, not the face's own kButtonHeight.
  body->size = {kButtonWidth, BoostButtons::kButtonStep};

  engine::GameObject* icon = Widget(engine, "Icon", button, {0.5f, 0.5f}, {60, kButtonHeight / 2}, {80, 80});
  Panel(*icon, {1, 1, 1, 1})->SetPreserveAspect(true);
  engine::GameObject* number = Widget(engine, "Number", button, {0.5f, 0.5f}, {170, kButtonHeight / 2}, {120, 60});
  Label(*number, 44, engine::text::TextAnchor::MiddleCenter, {1, 1, 1, 1});
  number->AddComponent<engine::ui::Shadow>()->SetEffectDistance({2, -2});

  // Shown until the run allows the head start (it starts locked).
  engine::GameObject* lock = Widget(engine, "IconLock", button, {0.5f, 0.5f}, {92, 28}, {34, 28});
  // Spans x 75 to 109, over the lower right corner of the icon, which ends at 100.
  Panel(*lock, kLockColor);
  // Pivoted at its foot, 12 above the lock's centre. The lock's top edge is at 14, so the shackle
  // overlaps it by 2 and stands 14 above it. As a child it shows and hides with the lock.
  engine::GameObject* shackle = Widget(engine, "Shackle", lock, {0.5f, 0}, {0, 12}, {22, 16});
  Panel(*shackle, kShackleColor);
  return button;
}

engine::GameObject* BuildPointPopupTemplate(engine::Engine& engine) {
  engine::GameObject* popup =
      Widget(engine, "panelEffectAddPoint", &engine.TemplateRoot(), {0.5f, 0.5f}, {0, 0}, {160, 60});
  AddAnimator(*popup, PointPopupController());
  // The rise clip moves and scales this child by name, so the pop-up's own position stays free for
  // whoever places it.
  engine::GameObject* label = Widget(engine, "TextXPoint", popup, {0.5f, 0.5f}, {0, 0}, {160, 60});
  Label(*label, 40, engine::text::TextAnchor::MiddleCenter, kPopupColor);
  label->AddComponent<engine::ui::Shadow>()->SetEffectDistance({2, -2});
  return popup;
}

}  // namespace game::hud
