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
  // With the colour-blind safe palette: a blue win and an orange loss, the win clearly the brighter.
  engine::Color safeWinBackground{0.1f, 0.32f, 0.55f, 1}, safeLoseBackground{0.22f, 0.09f, 0, 1};
  engine::Color safeWinGlow{0.45f, 0.78f, 1, 1}, safeLoseGlow{0.85f, 0.42f, 0.05f, 1};

  void SetColor(bool winStatus);

  static void BindMethods(engine::MethodTable& t) { t.Bind<&ColorBGWinLose::SetColor>("SetColor"); }
};

}  // namespace game
