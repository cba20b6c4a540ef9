#pragma once
// On an upgrade row: shows the price of the next level and the level bar (level of ten), and
// answers the price the row's buy button charges, as a number.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class UpgradesController final : public engine::Component {
  ENGINE_COMPONENT(UpgradesController)
 public:
  int codeItem = 0;                               // 0 jetpack ... 5 hoverboard
  engine::Ref<engine::ui::Image> progressBox;     // the level bar's fill
  engine::Ref<engine::ui::Text> textCost, textNote;
  float maxCost = 256000;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(progressBox, textCost, textNote); }
  void Awake() override;

  void LoadDataNow();
  // What the next level costs now; the cost text shows the same number.
  int64_t Price() const;
  int Level() const;
};

}  // namespace game
