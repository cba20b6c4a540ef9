#pragma once
// The buy button of an upgrade row: one level more for the price the row shows, or a note saying
// why not (too few coins, top level) that gives way to the level bar again after a second.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class UpgradesController;

class ButtonUpgradesItem final : public engine::Component {
  ENGINE_COMPONENT(ButtonUpgradesItem)
 public:
  int codeItem = 0;
  ObjectRef progressBox;  // the level bar, hidden while a note shows
  engine::Ref<engine::ui::Text> textCost, textNote, textCoin;
  engine::Color colorError{1, 0, 0, 1};
  engine::Color originColorNote{1, 1, 1, 1};

  static constexpr float kNoteSeconds = 1;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(progressBox, textCost, textNote, textCoin); }
  void Start() override;

  void ButtonClick();
  void ReturnValueTotal();
  // The row's display, on the row's grand-parent.
  UpgradesController* Row() const;

 private:
  void ShowError(const char* message);
};

}  // namespace game
