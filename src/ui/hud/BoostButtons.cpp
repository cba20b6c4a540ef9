/*
 * Builds the boost buttons from the counts in Modules and finds them again later by the codeItem
 * on their ButtonItemBuy. CreateButtonItemBuys only adds buttons, so ReCreateButtonItemBuys
 * empties the container before calling it. The lock is set last because ShowHeadStartLock looks
 * the head-start button up in the container and does nothing if it is not there yet.
 */
#include "ui/hud/BoostButtons.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ButtonItemBuy.h"
#include "ui/hud/HudPlacement.h"

namespace game {

void BoostButtons::CreateButtonItemBuys() {
  bool headStart = false;
  if (Modules::totalHeadStart >= 1) {
    // Records that the button was really made, not just that the boost is owned: the score booster
    // goes up to y 120 only above an existing head start, and otherwise takes y 0.
    headStart = CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, ButtonItemBuy::kHeadStart) != nullptr;
  }
  if (Modules::totalScoreBooster >= 1)
    CallButtonItemBuy(0, headStart ? kButtonStep : 0, Modules::iconScoreBooster, Modules::totalScoreBooster,
                      ButtonItemBuy::kScoreBooster);
  Modules::SetAllowHoverbike(false);
  // The lock follows the flag even when it was already false, so a fresh button never shows the
  // wrong lock.
  ShowHeadStartLock(Modules::allowUseHoverbike);
}

void BoostButtons::ReCreateButtonItemBuys() {
  if (engine::GameObject* container = Modules::containButtonBuy.Get()) {
    engine::Engine& engine = engine::Engine::Get();
    // Taken out of the container now (destroying waits for the frame's end), so the new buttons
    // are the only ones found there.
    while (container->ChildCount() > 0) {
      // Detaching is what lowers ChildCount and ends this loop; with Destroy alone the same child
      // would be met again and again.
      engine::GameObject* old = container->GetChild(container->ChildCount() - 1);
      old->SetActive(false);
      old->SetParentObject(nullptr, false);
      engine.Destroy(old);
    }
  }
  CreateButtonItemBuys();
}

// Null means nothing was created. A copy that lacks its icon, number or animator is still
// returned, with that step left out.
engine::GameObject* BoostButtons::CallButtonItemBuy(float pointX, float pointY, const SpriteHandle& iconButton,
                                                    int totalTime, std::string_view codeItem) {
  engine::GameObject* container = Modules::containButtonBuy.Get();
  engine::GameObject* source = panelShowBuyItems.Get();
  if (!container || !source) {
    engine::Log::Warningf("no boost button %s; the %.*s button is not shown", container ? "template" : "container",
                          static_cast<int>(codeItem.size()), codeItem.data());
    return nullptr;
  }
  engine::GameObject* button = engine::Engine::Get().Instantiate(*source, container, false);
  button->SetName(std::string(codeItem));
  PlaceHudWidget(*button, {pointX, pointY, 0});
  // FindButton matches this code and not the object's name, so a button without it can be neither
  // found nor locked.
  if (auto* buy = button->GetComponent<ButtonItemBuy>()) buy->codeItem = std::string(codeItem);
  else engine::Log::Warningf("%s has no ButtonItemBuy", button->Path().c_str());
  if (engine::GameObject* icon = button->Find("Icon"); icon && iconButton)
    if (auto* image = icon->GetComponent<engine::ui::Image>()) image->SetSprite(iconButton);
  if (engine::GameObject* number = button->Find("Number"))
    if (auto* text = number->GetComponent<engine::ui::Text>()) text->SetText(std::to_string(totalTime));
  if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
  return button;
}

engine::GameObject* BoostButtons::FindButton(std::string_view codeItem) {
  engine::GameObject* container = Modules::containButtonBuy.Get();
  if (!container) return nullptr;
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    engine::GameObject* child = container->GetChild(i);
    // A button waiting for destruction may still carry the code, and returning it would hand the
    // caller an object that is gone by the next frame.
    if (child->IsDestroyQueued()) continue;
    if (auto* buy = child->GetComponent<ButtonItemBuy>(); buy && buy->codeItem == codeItem) return child;
  }
  return nullptr;
}

void BoostButtons::ShowHeadStartLock(bool allowUse) {
  engine::GameObject* button = FindButton(ButtonItemBuy::kHeadStart);
  if (!button) return;
  engine::GameObject* lock = button->Find("IconLock");
  if (!lock) return;
  // Disabling the Image does not hide the objects under it, so the children are switched one by
  // one as well.
  if (auto* image = lock->GetComponent<engine::ui::Image>()) image->SetEnabled(!allowUse);
  for (size_t i = 0; i < lock->ChildCount(); ++i) lock->GetChild(i)->SetActive(!allowUse);
}

}  // namespace game
