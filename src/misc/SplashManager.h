#pragma once
// Marks the splash screen's root; it carries no behaviour of its own.
#include "platform/core/Component.h"

namespace game {

class SplashManager final : public engine::Component {
  ENGINE_COMPONENT(SplashManager)
};

}  // namespace game
