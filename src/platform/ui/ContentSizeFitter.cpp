/*
 * Sets the size delta so that the rect gets the preferred size of an enabled layout group or,
 * failing that, of a text; with neither, the rect stays as it is.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void ContentSizeFitter::Fit(RectTransform& rect) const {
  engine::Vector2 preferred;
  if (const auto* group = Owner().GetComponent<LinearLayoutGroup>(); group && group->Enabled()) {
    preferred = group->PreferredSize();
  } else if (auto* label = Owner().GetComponent<Text>()) {
    preferred = {label->PreferredWidth(), label->PreferredHeight()};
  } else {
    return;
  }
  engine::Vector2 delta = rect.SizeDelta();
  // The anchors' own span counts against the wanted size.
  const engine::Vector2 span = engine::Vector2(rect.Width(), rect.Height()) - delta;
  // A rect 300 wide with delta -20 has a span of 320; a preferred width of 200 gives delta -120,
  // and 320 - 120 = 200.
  if (fitWidth) delta.x = preferred.x - span.x;
  if (fitHeight) delta.y = preferred.y - span.y;
  rect.SetSizeDelta(delta);
}

}  // namespace engine::ui
