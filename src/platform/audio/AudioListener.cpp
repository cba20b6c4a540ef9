/*
 * Registers the listener with the AudioSystem when it is enabled and takes it out on disable or
 * destruction.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

AudioListener::~AudioListener() {
  if (system_) system_->RemoveListener(*this);
}

void AudioListener::OnEnable() {
  if (AudioSystem* system = AudioSystem::Find()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (system_) system_->RemoveListener(*this);
}

}  // namespace engine
