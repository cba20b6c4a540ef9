#pragma once
// On a single-use row: its total line (how many the player holds, or that a chest box is opened
// at once), in the language's note font.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class BuyItemController final : public engine::Component {
  ENGINE_COMPONENT(BuyItemController)
 public:
  int codeItem = 2;  // 2 hoverboard, 3 chest box, 4 head start, 5 score booster
  engine::Ref<engine::ui::Text> textTotal;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(textTotal); }

  void LoadDataNow();
  // "Total: 3" for a stock, "Use right after purchase" for the chest box.
  static std::string TotalLine(int codeItem, int language);
};

}  // namespace game
