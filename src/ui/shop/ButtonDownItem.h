#pragma once
// The fold-out of a row in the shop's scrolling list: a tap grows the row from its short height to
// its tall one over a few physics steps (showing its description) and folds any other open row; a
// second tap folds it again. While a row moves, the list neither springs nor glides, so the rows
// do not jump under the finger; the list's own settings are taken once, when the row is made.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/Modules.h"

namespace game {

class ButtonDownItem final : public engine::Component {
  ENGINE_COMPONENT(ButtonDownItem)
 public:
  ObjectRef listItems;  // the list's content: its rows
  float minHeightItem = 80, maxHeightItem = 160;
  int timeRun = 10;  // physics steps of one fold
  bool statusOpen = false;
  engine::Ref<engine::ui::RectTransform> objParent;  // optional, slid with the row
  engine::Ref<engine::ui::ScrollRect> myScrollrect;
  float pointWorld = -1;
  float originElas = 0.1f, originDeceler = 0.135f;
  engine::Ref<engine::ui::LayoutElement> layoutEdit;  // the row's, on the row's grand-parent
  float stepRun = 8;
  bool mesRun = false;
  int runTime = 0;
  int typeRun = 1;
  bool pullUp = false;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(listItems, objParent, myScrollrect, layoutEdit); }
  void Awake() override;
  void FixedUpdate() override;

  // Sets the list and takes its spring and glide settings, to give back after each opening.
  void TakeScrollList(engine::ui::ScrollRect* list);
  void ButtonClick();
  void ButtonDown();
  void ButtonUp();

 private:
  void StartClosing();
  bool scrollTaken_ = false;
};

}  // namespace game
