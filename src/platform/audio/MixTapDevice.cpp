/*
 * Forwards calls to the inner device and keeps its own copy of each voice's clip, parameters and
 * flags beside it. That copy doesn't advance during normal play, so a recording calls BeginMix
 * first to read the true places from the inner device. After that, repeated Mix calls move the
 * voices on by themselves, without asking the inner device again.
 */
#include "platform/audio/MixTapDevice.h"

#include <algorithm>

namespace engine {

MixTapDevice::MixTapDevice(std::unique_ptr<AudioDevice> inner) : inner_(std::move(inner)) { voices_.reserve(64); }

MixTapDevice::Voice* MixTapDevice::Find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

VoiceId MixTapDevice::CreateVoice() {
  const VoiceId voice = inner_->CreateVoice();
  // An id the inner device hands out again is not added a second time.
  if (voice != kNoVoice && !Find(voice)) voices_.push_back(Voice{voice});
  return voice;
}

void MixTapDevice::DestroyVoice(VoiceId voice) {
  inner_->DestroyVoice(voice);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void MixTapDevice::Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) {
  inner_->Start(voice, clip, params);
  // A new start replaces the whole entry, so an old position or pause doesn't carry over.
  if (Voice* v = Find(voice)) *v = Voice{voice, clip, params, 0, true, false};
}

void MixTapDevice::SetParams(VoiceId voice, const VoiceParams& params) {
  inner_->SetParams(voice, params);
  if (Voice* v = Find(voice)) v->params = params;
}

void MixTapDevice::Stop(VoiceId voice) {
  inner_->Stop(voice);
  if (Voice* v = Find(voice)) v->playing = false;
}

void MixTapDevice::Pause(VoiceId voice) {
  inner_->Pause(voice);
  if (Voice* v = Find(voice)) v->paused = true;
}

void MixTapDevice::Resume(VoiceId voice) {
  inner_->Resume(voice);
  if (Voice* v = Find(voice)) v->paused = false;
}

void MixTapDevice::SetMasterGain(float gain) {
  inner_->SetMasterGain(gain);
  masterGain_ = gain;
}

void MixTapDevice::SetSuspended(bool suspended) {
  inner_->SetSuspended(suspended);
  suspended_ = suspended;
}

void MixTapDevice::BeginMix() {
  for (Voice& v : voices_) {
    const VoiceState state = inner_->State(v.id);
    v.playing = state != VoiceState::Stopped && v.clip;
    v.paused = state == VoiceState::Paused;
    // Seconds become clip frames: 0.5 s into a 44100 Hz clip is frame 22050.
    if (v.clip) v.position = inner_->PlaybackTime(v.id) * v.clip->SampleRate();
  }
}

void MixTapDevice::Mix(float* out, int frames, int rate) {
  // While suspended nothing is added and no voice advances, so the sounds go on from the same
  // place later.
  if (suspended_ || rate <= 0) return;
  for (Voice& v : voices_) {
    if (!v.playing || v.paused || !v.clip || v.clip->FrameCount() == 0) continue;
    const AudioClip& clip = *v.clip;
    const std::vector<int16_t>& samples = clip.Samples();
    const double length = static_cast<double>(clip.FrameCount());
    // Clip frames to move per output frame: a 22050 Hz clip at pitch 1 mixed at 44100 moves 0.5,
    // so each clip frame is used twice. The floor on pitch keeps the step above zero.
    const double step = static_cast<double>(clip.SampleRate()) * std::max(v.params.pitch, 0.01f) / rate;
    const float gain = v.params.gain * masterGain_ / 32768.0f;
    const bool stereo = clip.Channels() == 2;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= length) {
        if (!v.params.loop) {
          v.playing = false;
          break;
        }
        v.position -= length;
      }
      // The fraction is dropped, not interpolated: position 2.75 reads frame 2, which in a stereo
      // clip is samples 4 and 5.
      const size_t at = static_cast<size_t>(v.position);
      const float left = samples[stereo ? at * 2 : at] * gain;
      const float right = stereo ? samples[at * 2 + 1] * gain : left;
      out[i * 2] += left;
      out[i * 2 + 1] += right;
      v.position += step;
    }
  }
  // Limiting waits until all voices are summed: two at 0.8 make 1.6, which becomes 1.0.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
