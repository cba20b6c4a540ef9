#pragma once
// The controls page of the settings box: every action with its two keys and its pad button. A slot
// pressed waits for the next key or pad button, which takes the slot unless another action has it
// (then the line under the list says which) or the game keeps it for itself. Each change is saved
// at once; the reset button brings the defaults back. Escape while waiting leaves the slot as it was.
// Under the list: reduced motion (no camera shake, no swaying of the bent world, softer flashes) and
// the colour-blind safe palette, each switched and saved at once.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

namespace game {

class MessageControls final : public engine::Component {
  ENGINE_COMPONENT(MessageControls)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;
  static constexpr int kSlotsPerAction = engine::input::kKeySlots + 1;  // the keys, then the pad button
  static constexpr int kSlotCount = static_cast<int>(engine::input::kActionCount) * kSlotsPerAction;

  TextRef textTitle, textKeys, textPad, textNote, textMessage, textReset;
  // The two settings under the list: reduced motion and the colour-blind palette.
  TextRef textReducedMotion, valueReducedMotion, textColorSafe, valueColorSafe;
  std::array<TextRef, engine::input::kActionCount> textActions;
  std::array<TextRef, kSlotCount> valueSlots;  // [action * kSlotsPerAction + slot]

  void StartShowMessage();
  // The slot (action * kSlotsPerAction + slot) waits for a press.
  void ButtonSlotClick(int slot);
  void ButtonResetClick();
  void ButtonReducedMotion();
  void ButtonColorSafe();
  void ButtonCloseMessage();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override;

  // The slot waiting for a press, or -1.
  int WaitingSlot() const { return waiting_; }

 private:
  void ShowLabels();
  void ShowValues();
  void Finish(const engine::input::InputSystem::Capture& capture);
  void ShowMessage(const std::string& text);

  int waiting_ = -1;
  bool closing_ = false;
};

}  // namespace game
