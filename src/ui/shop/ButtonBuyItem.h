#pragma once
// The buy button of a single-use row: one more hoverboard, head start or score booster up to its
// limit, or a chest box opened at once on the mystery-box page; a refusal shows in the row's note
// for a second. The price is a number set with the row; its cost text shows the same number.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class ButtonBuyItem final : public engine::Component {
  ENGINE_COMPONENT(ButtonBuyItem)
 public:
  int codeItem = 2;
  int price = 0;
  engine::Ref<engine::ui::Text> textCost, textNote, textCoin;
  engine::Color colorNotCoin{1, 0, 0, 1};
  engine::Color originColorNote{1, 1, 1, 1};

  static constexpr float kNoteSeconds = 1;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(textCost, textNote, textCoin); }
  void Start() override;

  // Sets the price and writes it in the cost text.
  void SetPrice(int value);
  void ButtonClick();
  void ReturnValueTotal();

 private:
  void ShowError(const char* message);
  void ShowCoins();
};

}  // namespace game
