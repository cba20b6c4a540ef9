#pragma once
// A source on an object: plays one clip at a time with its pitch, volume and loop flag.
// Play starts the clip from its beginning (again, if it was playing). Disabling the source or
// deactivating its object stops it. Without an AudioSystem in the engine nothing plays (logged once).
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const AudioClipHandle& Clip() const { return clip_; }
  // A different clip stops what is playing.
  void SetClip(AudioClipHandle clip);
  float Pitch() const { return pitch_; }
  // Pitch must be above 0; out-of-range values are logged and clamped to 0.01..10.
  void SetPitch(float pitch);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // A paused source is not playing.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip.
  float Time() const;

  void OnDisable() override;

 private:
  friend class AudioSystem;
  VoiceParams Params() const;
  void PushParams();
  bool EnsureVoice();

  AudioClipHandle clip_;
  float pitch_ = 1;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  AudioSystem* system_ = nullptr;
  VoiceId voice_ = kNoVoice;
};

}  // namespace engine
