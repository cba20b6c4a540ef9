/*
 * Folds a shop row open or shut over a fixed number of physics steps. The click methods only
 * record a direction in typeRun and raise mesRun; FixedUpdate then changes the height and, at the
 * end, sets statusOpen and clears mesRun. Opening also stills the shared scroll list and starts
 * closing other open rows.
 */
#include "ui/shop/ButtonDownItem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"

namespace game {

void ButtonDownItem::BindMethods(engine::MethodTable& table) {
  table.Bind<&ButtonDownItem::ButtonClick>("ButtonClick");
  table.Bind<&ButtonDownItem::ButtonDown>("ButtonDown");
  table.Bind<&ButtonDownItem::ButtonUp>("ButtonUp");
}

// Must run before an opening zeroes the list's settings, or the zeros would be kept as the
// originals. A null list leaves scrollTaken_ false, so Awake tries again.
void ButtonDownItem::TakeScrollList(engine::ui::ScrollRect* list) {
  myScrollrect = list;
  if (!list) return;
  originElas = list->Elasticity();
  originDeceler = list->DecelerationRate();
  scrollTaken_ = true;
}

void ButtonDownItem::Awake() {
  // With the defaults, (160 - 80) / 10 gives 8 units a step; a timeRun of 0 avoids the division
  // and takes the whole difference.
  stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / static_cast<float>(timeRun) : maxHeightItem - minHeightItem;
  // A row made before its list was known takes the settings now, still before any row has moved.
  if (!scrollTaken_) TakeScrollList(myScrollrect.Get());
}

void ButtonDownItem::ButtonClick() {
  if (statusOpen) {
    if (!mesRun) StartClosing();
    return;
  }
  ButtonDown();
}

void ButtonDownItem::ButtonDown() {
  if (mesRun) return;
  runTime = 0;
  typeRun = 1;
  mesRun = true;
  if (engine::ui::ScrollRect* list = myScrollrect.Get()) {
    // Stays at zero until FixedUpdate finishes the opening and puts the stored values back.
    list->SetElasticity(0);
    list->SetDecelerationRate(0);
  }
  pullUp = false;
  auto* input = engine::Engine::Get().GetSystem<engine::input::InputSystem>();
  if (input && input->TouchCount() > 0 && input->ScreenHeight() > 0) {
    // Scales the touch to a screen 800 units high: y 480 on a 1920-pixel screen becomes 200, and
    // pullUp is set if pointWorld is above that.
    const float height = input->Touches()[0].position.y * 800.0f / static_cast<float>(input->ScreenHeight());
    pullUp = height < pointWorld;
  }
  engine::GameObject* rows = listItems.Get();
  if (!rows) return;
  // Other rows are found by the path AllElements/ButDown, so those object names must stay; rows
  // already moving are left alone.
  for (size_t i = 0; i < rows->ChildCount(); ++i) {
    engine::GameObject* elements = rows->GetChild(i)->Find("AllElements");
    engine::GameObject* button = elements ? elements->Find("ButDown") : nullptr;
    auto* other = button ? button->GetComponent<ButtonDownItem>() : nullptr;
    if (other && other != this && other->statusOpen && !other->mesRun) other->StartClosing();
  }
}

void ButtonDownItem::ButtonUp() {
  if (!mesRun) StartClosing();
}

void ButtonDownItem::StartClosing() {
  runTime = 0;
  typeRun = -1;
  mesRun = true;
}

void ButtonDownItem::FixedUpdate() {
  if (!mesRun) return;
  engine::ui::LayoutElement* layout = layoutEdit.Get();
  if (runTime < timeRun) {
    ++runTime;
    const float delta = static_cast<float>(typeRun) * stepRun;
    if (layout) layout->SetPreferredHeight(layout->PreferredHeight() + delta);
    // Slides only while opening, since statusOpen stays true throughout a closing. The x position
    // is forced to 0.
    if (engine::ui::RectTransform* slide = objParent.Get(); slide && !statusOpen && pullUp) {
      const engine::Vector2 at = slide->AnchoredPosition();
      slide->SetAnchoredPosition({0, at.y + delta});
    }
    // The last step falls through, so the final height and state are set in the same physics step.
    if (runTime < timeRun) return;
  }
  if (typeRun > 0) {
    // Writing the exact height removes any rounding left by the added steps.
    if (layout) layout->SetPreferredHeight(maxHeightItem);
    statusOpen = true;
    if (engine::ui::ScrollRect* list = myScrollrect.Get()) {
      list->SetElasticity(originElas);
      list->SetDecelerationRate(originDeceler);
    }
  } else {
    if (layout) layout->SetPreferredHeight(minHeightItem);
    statusOpen = false;
  }
  mesRun = false;
  pullUp = false;
}

}  // namespace game
