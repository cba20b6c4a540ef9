/*
 * Sets the local position, then gives a RectTransform matching anchors and offset, so that both
 * describe the same place.
 */
#include "ui/hud/HudPlacement.h"

#include "platform/ui/RectTransform.h"

namespace game {

void PlaceHudWidget(engine::GameObject& object, const engine::Vector3& localPosition) {
  object.GetTransform().SetLocalPosition(localPosition);
  auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // The centre stands in when there is no parent or it has no RectTransform.
  engine::Vector2 parentPivot{0.5f, 0.5f};
  if (engine::GameObject* parent = object.Parent())
    if (auto* parentRect = parent->GetComponent<engine::ui::RectTransform>()) parentPivot = parentRect->Pivot();
  rect->SetAnchors(parentPivot, parentPivot);
  rect->SetAnchoredPosition({localPosition.x, localPosition.y});
}

}  // namespace game
