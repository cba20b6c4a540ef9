#pragma once
// Puts a widget at a local position measured from its parent's pivot. The interface layout places
// a rectangle from its anchors, so the anchors are put on the parent's pivot as well: the layout
// then keeps the position instead of moving the widget to its anchors on the first frame.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

void PlaceHudWidget(engine::GameObject& object, const engine::Vector3& localPosition);

}  // namespace game
