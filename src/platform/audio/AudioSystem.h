#pragma once
// The sound system: owns the output (OpenAL, or the null device headless and wherever no sound
// device opens), hands voices to sources, follows the listener once per frame in the Sound phase,
// and offers the game-wide switches: pause everything (window focus lost) and a master mute.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineSystem.h"

namespace engine {

class AudioListener;
class AudioSource;
class MixTapDevice;

enum class AudioMode { Real, Null };

// One play, kept for tests and the session report.
struct PlayRecord {
  AudioClipHandle clip;
  float pitch = 1;
  double time = 0;  // scaled engine time when it started
};

class AudioSystem final : public EngineSystem {
 public:
  // Real tries the sound device (the named one, else the system's default) and falls back to the
  // null device when it does not open.
  explicit AudioSystem(AudioMode mode, const std::string& deviceName = {});
  // With a given output (tests).
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;

  const char* Name() const override { return "Audio"; }
  void Sound(Engine& engine) override;

  static AudioSystem* Find();

  // Null when the null device plays (asked for, or the real one did not open).
  AudioMode Mode() const { return mode_; }
  AudioDevice& Output() { return *device_; }
  // The output as a recording hears it.
  MixTapDevice& Tap() { return *tap_; }

  // Holds every sound where it is, and lets them go on; sources keep reporting playing.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }

  // The last plays, oldest first (at most kPlayLogSize).
  static constexpr size_t kPlayLogSize = 256;
  std::vector<PlayRecord> RecentPlays() const;
  uint64_t PlayCount() const { return playCount_; }

 private:
  friend class AudioSource;
  friend class AudioListener;
  bool AcquireVoice(AudioSource& source);
  void ReleaseVoice(AudioSource& source);
  void RecordPlay(const AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  void ApplyGain();

  std::unique_ptr<AudioDevice> device_;
  AudioMode mode_;
  MixTapDevice* tap_ = nullptr;
  std::vector<AudioSource*> voiced_;  // sources holding a voice
  std::vector<AudioListener*> listeners_;
  bool paused_ = false;
  bool muted_ = false;
  float masterVolume_ = 1;
  std::vector<PlayRecord> playLog_;  // a ring of kPlayLogSize
  uint64_t playCount_ = 0;
};

}  // namespace engine
