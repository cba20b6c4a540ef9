#pragma once
// The sound card through OpenAL. Sources are head-relative at the listener (the game's sounds are
// not placed in the world), clips are uploaded to buffers the first time they play.
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

class OpenAlAudioDevice final : public AudioDevice {
 public:
  // Null (with one log line) when no device or context opens. An empty name is the system's default.
  static std::unique_ptr<OpenAlAudioDevice> TryOpen(const std::string& deviceName = {});
  ~OpenAlAudioDevice() override;

  const char* Name() const override { return "OpenAL"; }
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  VoiceState State(VoiceId voice) const override;
  double PlaybackTime(VoiceId voice) const override;
  void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) override;
  void SetMasterGain(float gain) override;
  void SetSuspended(bool suspended) override;
  void Update(float) override {}

 private:
  OpenAlAudioDevice(ALCdevice* device, ALCcontext* context);
  unsigned BufferFor(const AudioClipHandle& clip);
  bool Valid(VoiceId voice) const;
  void ApplyParams(unsigned source, const VoiceParams& params);

  struct Voice {
    unsigned source = 0;
    bool inUse = false;
    bool heldBySuspend = false;  // paused by SetSuspended, still playing as far as the game knows
  };
  struct Buffer {
    unsigned id = 0;
    AudioClipHandle clip;  // kept alive as long as the buffer
  };

  ALCdevice* device_;
  ALCcontext* context_;
  void (*pauseDevice_)(ALCdevice*) = nullptr;
  void (*resumeDevice_)(ALCdevice*) = nullptr;
  bool suspended_ = false;
  std::vector<Voice> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine
