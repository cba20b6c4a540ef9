#pragma once
// Plays the bonus-text sound each time its object appears.
#include "platform/core/Component.h"

namespace game {

class PlayAudioOnEnable final : public engine::Component {
  ENGINE_COMPONENT(PlayAudioOnEnable)
 public:
  void OnEnable() override;
};

}  // namespace game
