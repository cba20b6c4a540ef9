#pragma once
// An output that passes everything to the real one and can also mix what plays, for a recording:
// each voice's clip at its gain and pitch under the master gain, mono clips on both sides. Position
// in the world is not applied (the recording hears every sound from the middle). Mixing is off until
// a recording asks for it, so normal play pays only for a few stored numbers per call.
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

class MixTapDevice final : public AudioDevice {
 public:
  explicit MixTapDevice(std::unique_ptr<AudioDevice> inner);
  const char* Name() const override { return inner_->Name(); }
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override { return inner_->State(voice); }
  double PlaybackTime(VoiceId voice) const override { return inner_->PlaybackTime(voice); }
  void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override {
    inner_->SetListener(position, forward, up);
  }
  void SetMasterGain(float gain) override;
  void SetSuspended(bool suspended) override;
  void Update(float realDt) override { inner_->Update(realDt); }

  AudioDevice& Inner() { return *inner_; }
  // Takes each voice's place from the real output: a recording starts hearing sounds where they are.
  void BeginMix();
  // Adds frames of interleaved stereo at rate into out (which the caller zeroes); advances the voices.
  void Mix(float* out, int frames, int rate);

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    AudioClipHandle clip;
    VoiceParams params;
    double position = 0;  // in clip frames
    bool playing = false, paused = false;
  };
  Voice* Find(VoiceId voice);

  std::unique_ptr<AudioDevice> inner_;
  std::vector<Voice> voices_;
  float masterGain_ = 1;
  bool suspended_ = false;
};

}  // namespace engine
