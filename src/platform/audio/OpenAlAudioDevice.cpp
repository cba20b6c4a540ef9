/*
 * Drives OpenAL sources and buffers behind voice ids that index a slot list. TryOpen makes the
 * device and context, and the object owns both until its destructor. Start finds or uploads the
 * clip's buffer, attaches it to the voice's source and plays it. Suspending pauses the whole
 * device where the extension allows it; otherwise playing voices are paused one by one and marked
 * as held, and State, Start and Stop take that mark into account.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/LeakCheckLibraries.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

bool Failed(const char* what) {
  // Reading the error also clears it, so it is reported once.
  ALenum error = alGetError();
  if (error == AL_NO_ERROR) return false;
  Log::Errorf("sound: %s failed (OpenAL error 0x%x)", what, static_cast<unsigned>(error));
  return true;
}

// The sound libraries print pages of their own errors while they look for a device on a machine
// that has none; the game says it in one line instead. Their output is held back only while opening.
class QuietStderr {
 public:
  QuietStderr() {
    // With overwrite off, a log level already set in the environment wins.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Stderr is redirected only if a copy of it was saved, since otherwise it could not be put
    // back.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // No saved copy means nothing was redirected.
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same descriptor twice.
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::TryOpen(const std::string& deviceName) {
  ALCdevice* device = nullptr;
  {
    // The inner scope gives stderr back before the messages below are logged.
    QuietStderr quiet;
    KeepSystemLibrariesForLeakCheck();
    device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  }
  if (!device) {
    if (deviceName.empty()) Log::Warning("sound: no sound device opened; playing silently");
    else Log::Warningf("sound: the sound device \"%s\" did not open; playing silently", deviceName.c_str());
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("sound: the sound device gave no context; playing silently");
    // The context may exist yet fail to become current, so it is destroyed here, before the device
    // it belongs to is closed.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  // Without this extension both pointers stay null, and SetSuspended falls back to pausing voices
  // one at a time.
  if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
    pauseDevice_ = reinterpret_cast<void (*)(ALCdevice*)>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    resumeDevice_ = reinterpret_cast<void (*)(ALCdevice*)>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
  }
  voices_.reserve(64);
  const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  Log::Infof("sound: playing on %s", name ? name : "the default device");
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
  // first. The context is then released as current before it is destroyed, and the device is
  // closed last.
  for (Voice& voice : voices_)
    if (voice.inUse) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool OpenAlAudioDevice::Valid(VoiceId voice) const {
  return voice >= 0 && static_cast<size_t>(voice) < voices_.size() && voices_[voice].inUse;
}

VoiceId OpenAlAudioDevice::CreateVoice() {
  ALuint source = 0;
  alGenSources(1, &source);
  if (Failed("making a sound source")) return kNoVoice;
  // A source at zero relative to the listener, with no rolloff, sounds the same wherever the
  // listener moves.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  // Slots are reused but not removed, so the ids of other voices stay valid.
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
  if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
  *free = Voice{source, true, false};
  return static_cast<VoiceId>(free - voices_.begin());
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice) {
  if (!Valid(voice)) return;
  alSourceStop(voices_[voice].source);
  alDeleteSources(1, &voices_[voice].source);
  voices_[voice] = Voice{};
}

// Returns the clip's buffer, uploading it on first use, or 0 on failure. A failed upload is not
// stored, so the next start tries again.
unsigned OpenAlAudioDevice::BufferFor(const AudioClipHandle& clip) {
  auto found = buffers_.find(clip.get());
  if (found != buffers_.end()) return found->second.id;
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (Failed("making a sound buffer")) return 0;
  ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto& samples = clip->Samples();
  // The size is in bytes: 1000 samples are 2000 bytes.
  alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               clip->SampleRate());
  if (Failed("uploading a sound")) {
    alDeleteBuffers(1, &id);
    return 0;
  }
  // The key is a bare address. The handle stored beside it keeps the clip alive, so a new clip
  // can't take that address and be given the wrong buffer.
  buffers_.emplace(clip.get(), Buffer{id, clip});
  return id;
}

void OpenAlAudioDevice::ApplyParams(unsigned source, const VoiceParams& params) {
  alSourcef(source, AL_PITCH, params.pitch);
  alSourcef(source, AL_GAIN, params.gain);
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioDevice::Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) {
  // An empty clip is turned away before the voice is touched, so whatever it was playing goes on.
  if (!Valid(voice) || !clip || clip->FrameCount() == 0) return;
  ALuint buffer = BufferFor(clip);
  if (!buffer) return;
  Voice& v = voices_[voice];
  // OpenAL rejects a change of buffer on a playing or paused source, so it is stopped first.
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
  ApplyParams(v.source, params);
  v.heldBySuspend = false;
  // Under a suspend without device pausing, the voice waits with the others.
  if (suspended_ && !pauseDevice_) {
    v.heldBySuspend = true;
    return;
  }
  alSourcePlay(v.source);
  Failed("starting a sound");
}

void OpenAlAudioDevice::SetParams(VoiceId voice, const VoiceParams& params) {
  if (Valid(voice)) ApplyParams(voices_[voice].source, params);
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
  if (!Valid(voice)) return;
  // Dropping the mark keeps the end of a suspend from starting a voice that was stopped meanwhile.
  voices_[voice].heldBySuspend = false;
  alSourceStop(voices_[voice].source);
  alSourceRewind(voices_[voice].source);
}

void OpenAlAudioDevice::Pause(VoiceId voice) {
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  if (v.heldBySuspend) {
    v.heldBySuspend = false;  // stays paused when the suspend ends
    return;
  }
  alSourcePause(v.source);
}

void OpenAlAudioDevice::Resume(VoiceId voice) {
  if (!Valid(voice)) return;
  if (suspended_ && !pauseDevice_) {
    voices_[voice].heldBySuspend = true;
    return;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(voices_[voice].source, AL_SOURCE_STATE, &state);
  // Playing a source that is already playing would restart it from the beginning, so only a paused
  // one is continued.
  if (state == AL_PAUSED) alSourcePlay(voices_[voice].source);
}

VoiceState OpenAlAudioDevice::State(VoiceId voice) const {
  if (!Valid(voice)) return VoiceState::Stopped;
  // OpenAL would report a held voice as not playing; answering Playing keeps callers from taking a
  // suspend for the end of the sound.
  if (voices_[voice].heldBySuspend) return VoiceState::Playing;
  ALint state = AL_STOPPED;
  alGetSourcei(voices_[voice].source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return VoiceState::Playing;
  if (state == AL_PAUSED) return VoiceState::Paused;
  // This also covers the initial state, in which a source sits before its first play and after a
  // rewind.
  return VoiceState::Stopped;
}

double OpenAlAudioDevice::PlaybackTime(VoiceId voice) const {
  if (!Valid(voice)) return 0;
  ALfloat seconds = 0;
  // The offset is counted in the clip's own seconds, whatever the pitch, which is why the tap can
  // multiply it by the sample rate.
  alGetSourcef(voices_[voice].source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioDevice::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) {
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  // OpenAL expects the forward vector first, then up.
  const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlAudioDevice::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlAudioDevice::SetSuspended(bool suspended) {
  // A repeated call does nothing, so device pauses and resumes stay paired.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (pauseDevice_ && resumeDevice_) {
    (suspended ? pauseDevice_ : resumeDevice_)(device_);
    return;
  }
  for (Voice& v : voices_) {
    if (!v.inUse) continue;
    if (suspended) {
      ALint state = AL_STOPPED;
      alGetSourcei(v.source, AL_SOURCE_STATE, &state);
      // Only voices playing now are marked, so one the game had paused itself stays paused when
      // the suspend ends.
      if (state == AL_PLAYING) {
        alSourcePause(v.source);
        v.heldBySuspend = true;
      }
    } else if (v.heldBySuspend) {
      v.heldBySuspend = false;
      alSourcePlay(v.source);
    }
  }
}

}  // namespace engine
