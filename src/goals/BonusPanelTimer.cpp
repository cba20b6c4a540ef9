#include "goals/BonusPanelTimer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

void BonusPanelTimer::OnEnable() {
  shown_ = 0;
  GetTransform().SetLocalScale(engine::Vector3(0.3f, 0.3f, 1));
}

void BonusPanelTimer::Update() {
  // Real time: a reward paid just before a pause still leaves the screen.
  shown_ += engine::Engine::Get().Time().unscaledDeltaTime;
  const float grow = popSeconds > 0 ? std::min(1.0f, shown_ / popSeconds) : 1.0f;
  const float scale = 0.3f + 0.7f * grow;
  GetTransform().SetLocalScale(engine::Vector3(scale, scale, 1));
  if (shown_ >= showSeconds) Owner().SetActive(false);
}

}  // namespace game
