#pragma once
// Colours the race result's backdrop and glow for a win or a loss.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine::render {
class Material;
}

namespace game {

class ColorBGWinLose final : public engine::Component {
  ENGINE_COMPONENT(ColorBGWinLose)
 public:
  std::shared_ptr<engine::render::Material> matBackground, matGlow;
  engine::Color winBackground{1, 1, 1, 1}, loseBackground{1, 1, 1, 1}, winGlow{1, 1, 1, 1}, loseGlow{1, 1, 1, 1};

  void SetColor(bool winStatus);

  static void BindMethods(engine::MethodTable& t) { t.Bind<&ColorBGWinLose::SetColor>("SetColor"); }
};

}  // namespace game
