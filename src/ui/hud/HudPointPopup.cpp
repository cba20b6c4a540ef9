// The short "+N" pop-ups.
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPlacement.h"
#include "ui/hud/HudWidgets.h"

namespace game {

std::string HudWidgets::PointAddText(int pointAdd) {
  // A decrease (a board or keys spent) reads "-N"; "+" in front of it would show "+-N".
  if (pointAdd < 0) return std::to_string(pointAdd);
  return "+" + std::to_string(pointAdd);
}

engine::GameObject* HudWidgets::ShowPanelEffectAddPoint(int pointAdd, const engine::Vector3& location,
                                                        engine::GameObject* parent, float timeDestroy) {
  engine::GameObject* source = Modules::panelEffectAddPoint.Get();
  if (!source) {
    engine::Log::Warning("no pop-up template; the point pop-up is not shown");
    return nullptr;
  }
  if (!parent) parent = Modules::containEffectAddPoint.Get();
  if (!parent) {
    engine::Log::Warning("a point pop-up was asked for without a parent");
    return nullptr;
  }
  engine::Engine& engine = engine::Engine::Get();
  engine::GameObject* popup = engine.Instantiate(*source, parent, false);
  PlaceHudWidget(*popup, location);
  if (engine::GameObject* label = popup->Find("TextXPoint"))
    if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText(PointAddText(pointAdd));
  // A lifetime that is not a positive number ends the pop-up with this frame.
  engine.Destroy(popup, std::isfinite(timeDestroy) && timeDestroy > 0 ? timeDestroy : 0.0f);
  return popup;
}

}  // namespace game
