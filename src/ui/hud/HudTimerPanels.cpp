// Opening and restarting the power-up timer panels.
#include <algorithm>
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/EnumNames.h"
#include "ui/hud/HudPlacement.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/PanelShowUseItem.h"

namespace game {
namespace {

// More panels than there are timed power-ups never run at once.
constexpr size_t kMaxPanels = 32;

// Destroyed panels stay among the container's children until the frame ends; leaving them out
// keeps them from being restarted, counted as running or holding a slot.
PanelShowUseItem* LivePanel(engine::GameObject* object) {
  if (!object || object->IsDestroyQueued()) return nullptr;
  return object->GetComponent<PanelShowUseItem>();
}

}  // namespace

// A slot packs column and row into one number: odd slots are on the right, even ones on the left,
// and slot / 2 is the row. The used slots may come in any order, since a sorted copy is searched.
int HudWidgets::ChooseTimerSlot(std::span<const int> usedSlots, bool boostsPresent) {
  int slot = boostsPresent ? 1 : 0;
  if (usedSlots.empty()) return slot;
  std::array<int, kMaxPanels> sorted{};
  const size_t count = std::min(usedSlots.size(), sorted.size());
  std::copy_n(usedSlots.begin(), count, sorted.begin());
  std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
  const int largest = sorted[count - 1];
  // Going two past the largest slot leaves room for a free odd one: with boosts present and slots
  // 1 and 3 in use, it tries 1, 3 and 5 and returns 5.
  for (int i = 0; i <= largest + 2; ++i) {
    if (boostsPresent && i % 2 == 0) continue;
    if (!std::binary_search(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count), i)) return i;
  }
  return slot;
}

bool HudWidgets::RemoveItemPanels(TypeItems codeItem, bool handleContent) {
  engine::GameObject* container = Modules::containMesItems.Get();
  if (!container) return false;
  bool found = false;
  for (size_t i = 0; i < container->ChildCount(); ++i)
    if (PanelShowUseItem* panel = LivePanel(container->GetChild(i)); panel && panel->codeItemNow == codeItem) {
      panel->RemovePanel(handleContent);
      found = true;
    }
  return found;
}

// Without a container the answer is the same as for an item that has no panel.
bool HudWidgets::ItemTimerRunning(TypeItems codeItem) {
  engine::GameObject* container = Modules::containMesItems.Get();
  if (!container) return false;
  for (size_t i = 0; i < container->ChildCount(); ++i)
    if (PanelShowUseItem* panel = LivePanel(container->GetChild(i)); panel && panel->codeItemNow == codeItem)
      return true;
  return false;
}

// The first pass does two jobs, looking for a panel that already times the item and gathering the
// slots in use, so it must be complete before a slot is chosen.
void HudWidgets::SetPanelShowItem(TypeItems codeItem, const SpriteHandle& icon) {
  engine::GameObject* container = Modules::containMesItems.Get();
  if (!container) {
    engine::Log::Warningf("no timer panel container; %s runs without a panel", TypeItemsName(codeItem));
    return;
  }

  // 1. A panel already timing this item starts its time again.
  std::array<int, kMaxPanels> slots{};
  size_t slotCount = 0;
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    PanelShowUseItem* panel = LivePanel(container->GetChild(i));
    if (!panel) continue;
    if (panel->codeItemNow == codeItem) {
      if (auto* animator = panel->Owner().GetComponent<engine::Animator>()) {
        // Clearing both triggers first drops a TriClose still waiting, which could otherwise close
        // the panel just after its restart.
        animator->ResetTrigger("TriOpen");
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
      }
      panel->ResetTime(Modules::GetTimeItemUse(codeItem));
      // Leaving here keeps the item to one panel, which stays in the slot it has.
      return;
    }
    if (slotCount < slots.size()) slots[slotCount++] = panel->numberSlot;
  }

  // 2. A free slot.
  const bool boosts = Modules::totalHeadStart != 0 || Modules::totalScoreBooster != 0;
  // Boosts count by the totals owned, not by the buttons on show. With no panel open, the new one
  // takes slot 1 if there are boosts and slot 0 if not.
  const int slot = ChooseTimerSlot(std::span<const int>(slots.data(), slotCount), boosts);

  // 3. The panel of that slot's column, in its row.
  const bool right = slot % 2 == 1;
  engine::GameObject* source = right ? Modules::panelShowEatItemsRight.Get() : Modules::panelShowEatItemsLeft.Get();
  if (!source) {
    engine::Log::Warningf("no %s timer panel template; %s runs without a panel", right ? "right" : "left",
                          TypeItemsName(codeItem));
    return;
  }
  engine::GameObject* object = engine::Engine::Get().Instantiate(*source, container, false);
  // Slot 5 is odd and 5 / 2 is 2 in whole numbers, so it lands at (250, 120); slot 4 shares that
  // row at x -490.
  PlaceHudWidget(*object, {right ? kRightColumnX : kLeftColumnX, static_cast<float>(slot / 2) * kRowHeight, 0});
  auto* panel = object->AddComponent<PanelShowUseItem>();
  // Later calls read these two fields to find the item's panel and to know its slot is taken, so a
  // panel without them would be overlooked or overlapped.
  panel->numberSlot = slot;
  panel->codeItemNow = codeItem;
  panel->timeUseItem = Modules::GetTimeItemUse(codeItem);

  // 4. Icon, full fill, and the boards left for a hoverboard.
  if (engine::GameObject* iconObject = object->Find("Icon"); iconObject && icon)
    if (auto* image = iconObject->GetComponent<engine::ui::Image>()) image->SetSprite(icon);
  if (engine::GameObject* runTime = object->Find("RunTime"))
    if (auto* image = runTime->GetComponent<engine::ui::Image>()) image->SetFillAmount(1);
  // With totalSkis at 3 a hoverboard shows 2; for other items the text is emptied, so nothing from
  // the template stays visible.
  if (engine::GameObject* number = object->Find("Number"))
    if (auto* text = number->GetComponent<engine::ui::Text>())
      text->SetText(codeItem == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : std::string());
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

}  // namespace game
