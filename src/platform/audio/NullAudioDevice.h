#pragma once
// An output that plays nothing but keeps time: a voice plays for the clip's length divided by its
// pitch, in real frame time, and then reports stopped (or starts over when it loops).
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  NullAudioDevice();
  const char* Name() const override { return "null"; }
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double PlaybackTime(VoiceId voice) const override;
  void SetListener(const Vector3&, const Vector3&, const Vector3&) override {}
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  void SetSuspended(bool suspended) override { suspended_ = suspended; }
  void Update(float realDt) override;

  float MasterGain() const { return masterGain_; }

 private:
  struct Voice {
    AudioClipHandle clip;
    VoiceParams params;
    VoiceState state = VoiceState::Stopped;
    double time = 0;
    bool inUse = false;
    bool justStarted = false;  // started during this frame: the frame's time was spent before it
  };
  Voice* Get(VoiceId voice);
  const Voice* Get(VoiceId voice) const;

  std::vector<Voice> voices_;
  float masterGain_ = 1;
  bool suspended_ = false;
};

}  // namespace engine
