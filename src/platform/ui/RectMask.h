#pragma once
// Nothing below this object draws, or takes presses, outside its rect (a scroll list's viewport).
#include "platform/core/Component.h"

namespace engine::ui {

class RectMask : public engine::Component {
  ENGINE_COMPONENT(RectMask)
};

}  // namespace engine::ui
