#pragma once
// What the sound system asks of an output: voices that play clips, a listener, a master gain and a
// suspend switch. Two kinds exist: OpenAL on a real device, and the null device used headless and
// wherever no sound device opens, which keeps the same playing state without making a sound.
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace engine {

using VoiceId = int;
constexpr VoiceId kNoVoice = -1;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceParams {
  float pitch = 1;  // > 0; the speed of playback (and so its length and tone)
  float gain = 1;
  bool loop = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* Name() const = 0;

  // kNoVoice (with a log line) when the output has no voice left.
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  // Plays the clip from its start, replacing whatever the voice played.
  virtual void Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) = 0;
  virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // While the device is suspended, voices that were playing still report Playing.
  virtual VoiceState State(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual double PlaybackTime(VoiceId voice) const = 0;

  virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) = 0;
  virtual void SetMasterGain(float gain) = 0;
  // Holds every voice where it is (the window lost focus) or lets them go on.
  virtual void SetSuspended(bool suspended) = 0;
  // Once per frame with the real time since the last call.
  virtual void Update(float realDt) = 0;
};

}  // namespace engine
