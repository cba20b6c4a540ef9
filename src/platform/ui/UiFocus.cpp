// The pad's focus on the interface: steps between pressable widgets, the press, the ring.
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {
namespace {

Selectable* SelectableOn(const engine::GameObject& object) {
  for (const auto& component : object.Components())
    if (auto* widget = dynamic_cast<Selectable*>(component.get())) return widget;
  return nullptr;
}

// How far a widget at `to` lies in the step's direction from `from`; infinite when it is not that way.
// Off the line counts double, so the widget straight ahead wins over a nearer one off to the side.
float StepCost(engine::input::NavMove move, engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 d = to - from;
  float ahead = 0, aside = 0;
  switch (move) {
    case engine::input::NavMove::Left: ahead = -d.x, aside = d.y; break;
    case engine::input::NavMove::Right: ahead = d.x, aside = d.y; break;
    case engine::input::NavMove::Up: ahead = d.y, aside = d.x; break;  // canvas y runs up
    case engine::input::NavMove::Down: ahead = -d.y, aside = d.x; break;
    case engine::input::NavMove::Press: return std::numeric_limits<float>::infinity();
  }
  if (ahead < 1) return std::numeric_limits<float>::infinity();
  return ahead + 2 * std::fabs(aside);
}

}  // namespace

bool UiSystem::Reachable(const Selectable& widget, engine::Vector2& centre) const {
  if (!widget.Interactable() || !widget.IsActiveAndEnabled()) return false;
  const auto* rect = widget.Owner().GetComponent<RectTransform>();
  if (!rect) return false;
  const Rect bounds = rect->PixelBounds();
  centre = {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
  if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(screenWidth_) ||
      centre.y >= static_cast<float>(screenHeight_))
    return false;
  const Graphic* hit = Raycast(centre);
  return hit && (&hit->Owner() == &widget.Owner() || hit->Owner().IsDescendantOf(widget.Owner()));
}

Selectable* UiSystem::Focused() const {
  auto* widget = dynamic_cast<Selectable*>(focus_.Get());
  engine::Vector2 centre;
  return widget && Reachable(*widget, centre) ? widget : nullptr;
}

void UiSystem::MoveFocus(engine::input::NavMove move) {
  engine::Vector2 from;
  const Selectable* current = dynamic_cast<Selectable*>(focus_.Get());
  const bool hasFocus = current && Reachable(*current, from);
  if (!hasFocus) from = {static_cast<float>(screenWidth_) * 0.5f, static_cast<float>(screenHeight_) * 0.5f};
  Selectable* best = nullptr;
  float bestCost = std::numeric_limits<float>::infinity();
  for (const Node& node : nodes_) {
    Selectable* widget = SelectableOn(node.graphic->Owner());
    engine::Vector2 centre;
    if (!widget || widget == current || !Reachable(*widget, centre)) continue;
    // Without a focus yet, the first step lands on the widget nearest the centre, whatever the step.
    const float cost = hasFocus ? StepCost(move, from, centre) : glm::distance(from, centre);
    if (cost < bestCost) {
      bestCost = cost;
      best = widget;
    }
  }
  if (best) focus_ = best;
}

void UiSystem::ApplyNavigation(engine::input::InputSystem& input) {
  for (const engine::input::NavMove move : input.NavigationMoves()) {
    if (move != engine::input::NavMove::Press) {
      MoveFocus(move);
      continue;
    }
    engine::Vector2 centre;
    const Selectable* widget = Focused();
    if (!widget) {
      MoveFocus(move);  // a press with nothing focused only shows where the focus starts
      continue;
    }
    Reachable(*widget, centre);
    // A touch of its own id, like the keys' gestures.
    input.Tap(centre.x, centre.y, engine::input::kPadPressTouchId);
  }
}

void UiSystem::AddFocusRing() {
  const Selectable* widget = Focused();
  const auto* rect = widget ? widget->Owner().GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  const Canvas* canvas = rect->OwningCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const Rect b = rect->PixelBounds();
  // A dark band inside a bright one, so the ring stands out on light and dark buttons alike.
  struct Band {
    float outset, width;
    engine::Color color;
  };
  const Band bands[] = {{6 * scale, 4 * scale, {1.0f, 0.84f, 0.1f, 1}}, {2 * scale, 2 * scale, {0.08f, 0.08f, 0.12f, 1}}};
  for (const Band& band : bands) {
    const float x0 = b.x - band.outset, y0 = b.y - band.outset;
    const float w = b.width + 2 * band.outset, h = b.height + 2 * band.outset, t = band.width;
    const engine::render::UiRect sides[] = {{x0, y0, w, t}, {x0, y0 + h - t, w, t}, {x0, y0 + t, t, h - 2 * t}, {x0 + w - t, y0 + t, t, h - 2 * t}};
    for (const engine::render::UiRect& side : sides) {
      engine::render::UiQuad quad;
      quad.rect = side;
      quad.color = band.color;
      drawList_.AddQuad(quad);
    }
  }
}

}  // namespace engine::ui
