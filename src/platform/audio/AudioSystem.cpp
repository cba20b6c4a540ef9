/*
 * Stands between the game's sources and the output device. Construction settles on an output and
 * wraps it in the tap, so later device calls pass through the tap. Sources and listeners are kept
 * as raw pointers and point back at the system, so both ends of each link are set and cleared
 * together. Once per frame Sound hands the listener's place to the device and lets it advance.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixTapDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

std::unique_ptr<AudioDevice> OpenDevice(AudioMode mode, const std::string& deviceName) {
  if (mode == AudioMode::Real)
    if (auto real = OpenAlAudioDevice::TryOpen(deviceName)) return real;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace

AudioSystem::AudioSystem(AudioMode mode, const std::string& deviceName)
    : AudioSystem(OpenDevice(mode, deviceName)) {}

// The mode is read from the bare device in the initializer list; once the tap wraps it, the cast
// would no longer find a null device.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()),
      mode_(dynamic_cast<NullAudioDevice*>(device_.get()) ? AudioMode::Null : AudioMode::Real) {
  voiced_.reserve(64);
  playLog_.reserve(kPlayLogSize);
  // Every output can be heard by a recording.
  auto tap = std::make_unique<MixTapDevice>(std::move(device_));
  tap_ = tap.get();
  device_ = std::move(tap);
}

AudioSystem::~AudioSystem() {
  // Sources and listeners can outlive the system, so their back pointers are cleared here rather
  // than left dangling.
  for (AudioSource* source : voiced_) {
    source->system_ = nullptr;
    source->voice_ = kNoVoice;
  }
  for (AudioListener* listener : listeners_) listener->system_ = nullptr;
}

AudioSystem* AudioSystem::Find() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::AcquireVoice(AudioSource& source) {
  VoiceId voice = device_->CreateVoice();
  // On failure the source is left untouched and holds no voice.
  if (voice == kNoVoice) return false;
  source.system_ = this;
  source.voice_ = voice;
  voiced_.push_back(&source);
  return true;
}

void AudioSystem::ReleaseVoice(AudioSource& source) {
  if (source.voice_ != kNoVoice) device_->DestroyVoice(source.voice_);
  voiced_.erase(std::remove(voiced_.begin(), voiced_.end(), &source), voiced_.end());
  source.system_ = nullptr;
  source.voice_ = kNoVoice;
}

void AudioSystem::RecordPlay(const AudioSource& source) {
  Engine* engine = Engine::TryGet();
  PlayRecord record{source.Clip(), source.Pitch(), engine ? engine->Time().time : 0.0};
  // Once 256 plays are stored, the next one overwrites the oldest: play number 256, counted from
  // 0, lands in slot 0.
  if (playLog_.size() < kPlayLogSize) playLog_.push_back(std::move(record));
  else playLog_[playCount_ % kPlayLogSize] = std::move(record);
  ++playCount_;
}

std::vector<PlayRecord> AudioSystem::RecentPlays() const {
  std::vector<PlayRecord> plays;
  plays.reserve(playLog_.size());
  // In a full ring the next slot to be written holds the oldest play. After 300 plays that is 300
  // % 256 = 44, and the copy runs from slot 44 round to slot 43.
  size_t start = playLog_.size() < kPlayLogSize ? 0 : playCount_ % kPlayLogSize;
  for (size_t i = 0; i < playLog_.size(); ++i) plays.push_back(playLog_[(start + i) % playLog_.size()]);
  return plays;
}

void AudioSystem::AddListener(AudioListener& listener) {
  // A listener that already belongs to a system is ignored, so it can't be listed twice.
  if (listener.system_) return;
  listener.system_ = this;
  listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
  listener.system_ = nullptr;
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  device_->SetSuspended(paused);
}

// Muting sends gain 0 but keeps the volume, which comes back on unmuting.
void AudioSystem::ApplyGain() { device_->SetMasterGain(muted_ ? 0.0f : masterVolume_); }

void AudioSystem::SetMuted(bool muted) {
  muted_ = muted;
  ApplyGain();
}

void AudioSystem::SetMasterVolume(float volume) {
  // NaN and infinities become full volume, since clamp can't put a NaN in range.
  masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  ApplyGain();
}

void AudioSystem::Sound(Engine& engine) {
  // With several listeners the one added first is followed; with none the device keeps the last
  // place it was given.
  if (!listeners_.empty()) {
    const Transform& at = listeners_.front()->GetTransform();
    device_->SetListener(at.Position(), at.Forward(), at.Up());
  }
  device_->Update(engine.Time().unscaledDeltaTime);
}

}  // namespace engine
