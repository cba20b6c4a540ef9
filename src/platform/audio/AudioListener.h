#pragma once
// Where the player hears from (the main camera). The AudioSystem follows the first enabled one.
#include "platform/core/Component.h"

namespace engine {

class AudioListener final : public Component {
  ENGINE_COMPONENT(AudioListener)

 public:
  AudioListener() = default;
  AudioListener(const AudioListener& other) : Component(other) {}
  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  class AudioSystem* system_ = nullptr;
};

}  // namespace engine
