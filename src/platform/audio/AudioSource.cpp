/*
 * Keeps a source's clip and settings itself and borrows an output voice for the sound. Play asks
 * the AudioSystem for a voice if none is held, and later plays reuse it. Setters store the value
 * and pass it on at once when there is a voice; otherwise it waits for Play to send it. Without a
 * voice the queries report not playing, not paused and time 0.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;
}  // namespace

// The system and voice are left out, so a copy starts idle and does not drive the original's
// voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      pitch_(other.pitch_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() {
  if (system_) system_->ReleaseVoice(*this);
}

// Mute sends gain 0 and leaves volume_ alone, so unmuting restores the level.
VoiceParams AudioSource::Params() const { return VoiceParams{pitch_, mute_ ? 0.0f : volume_, loop_}; }

void AudioSource::PushParams() {
  if (system_ && voice_ != kNoVoice) system_->Output().SetParams(voice_, Params());
}

void AudioSource::SetClip(AudioClipHandle clip) {
  if (clip == clip_) return;
  // Paused counts too, or UnPause would resume the old clip after the change.
  if (IsPlaying() || IsPaused()) Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
  // The negated range test also catches NaN, which fails both comparisons. 20 becomes 10 and -2
  // becomes 0.01, while NaN and infinities become 1.
  if (!(pitch >= kMinPitch && pitch <= kMaxPitch)) {
    float clamped = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
    Log::Warningf("AudioSource on %s: pitch %g is out of range; using %g", Owner().Path().c_str(), pitch, clamped);
    pitch = clamped;
  }
  pitch_ = pitch;
  PushParams();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  PushParams();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  PushParams();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  PushParams();
}

bool AudioSource::EnsureVoice() {
  if (system_ && voice_ != kNoVoice) return true;
  AudioSystem* system = system_ ? system_ : AudioSystem::Find();
  if (!system) {
    static bool warned = false;
    if (!warned) Log::Warning("AudioSource: the engine has no AudioSystem; sources stay silent and idle");
    warned = true;
    return false;
  }
  // Play uses system_ and voice_ right after a true result, so AcquireVoice must have set both.
  return system->AcquireVoice(*this);
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warningf("AudioSource on %s was asked to play with no clip", Owner().Path().c_str());
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warningf("AudioSource on %s cannot play while disabled or inactive", Owner().Path().c_str());
    return;
  }
  if (!EnsureVoice()) return;
  system_->Output().Start(voice_, clip_, Params());
  system_->RecordPlay(*this);
}

void AudioSource::Stop() {
  if (system_ && voice_ != kNoVoice) system_->Output().Stop(voice_);
}

void AudioSource::Pause() {
  if (system_ && voice_ != kNoVoice) system_->Output().Pause(voice_);
}

void AudioSource::UnPause() {
  if (system_ && voice_ != kNoVoice) system_->Output().Resume(voice_);
}

bool AudioSource::IsPlaying() const {
  return system_ && voice_ != kNoVoice && system_->Output().State(voice_) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
  return system_ && voice_ != kNoVoice && system_->Output().State(voice_) == VoiceState::Paused;
}

float AudioSource::Time() const {
  return system_ && voice_ != kNoVoice ? static_cast<float>(system_->Output().PlaybackTime(voice_)) : 0.0f;
}

// Stops the sound but does not release the voice; the destructor does that.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
