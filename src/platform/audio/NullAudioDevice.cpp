/*
 * Simulates playback with a clock per voice instead of sound. A voice id is an index into the slot
 * list, and Start, Pause, Resume and Stop only change the slot's state. Update is what moves time
 * on, ending or looping a voice when it passes the clip's length, so without it a started voice
 * stays playing.
 */
#include "platform/audio/NullAudioDevice.h"

#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice() { voices_.reserve(64); }

NullAudioDevice::Voice* NullAudioDevice::Get(VoiceId voice) {
  // Negative, out of range and freed ids all give null, which makes calls on them do nothing.
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size() || !voices_[voice].inUse) return nullptr;
  return &voices_[voice];
}

const NullAudioDevice::Voice* NullAudioDevice::Get(VoiceId voice) const {
  return const_cast<NullAudioDevice*>(this)->Get(voice);
}

VoiceId NullAudioDevice::CreateVoice() {
  // The first free slot is reused, so an id can come back for a new voice after DestroyVoice.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].inUse) {
      voices_[i] = Voice{};
      voices_[i].inUse = true;
      return static_cast<VoiceId>(i);
    }
  voices_.push_back(Voice{});
  voices_.back().inUse = true;
  return static_cast<VoiceId>(voices_.size() - 1);
}

void NullAudioDevice::DestroyVoice(VoiceId voice) {
  if (Voice* v = Get(voice)) *v = Voice{};
}

void NullAudioDevice::Start(VoiceId voice, const AudioClipHandle& clip, const VoiceParams& params) {
  Voice* v = Get(voice);
  // A null clip leaves the voice as it was, so a playing voice has a clip that Update can read.
  if (!v || !clip) return;
  v->clip = clip;
  v->params = params;
  v->state = VoiceState::Playing;
  v->time = 0;
  v->justStarted = true;
}

void NullAudioDevice::SetParams(VoiceId voice, const VoiceParams& params) {
  if (Voice* v = Get(voice)) v->params = params;
}

void NullAudioDevice::Stop(VoiceId voice) {
  if (Voice* v = Get(voice)) {
    v->state = VoiceState::Stopped;
    v->time = 0;
  }
}

void NullAudioDevice::Pause(VoiceId voice) {
  // A stopped voice can't be paused, so a later Resume doesn't bring it back.
  if (Voice* v = Get(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioDevice::Resume(VoiceId voice) {
  if (Voice* v = Get(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

VoiceState NullAudioDevice::State(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v ? v->state : VoiceState::Stopped;
}

double NullAudioDevice::PlaybackTime(VoiceId voice) const {
  const Voice* v = Get(voice);
  return v ? v->time : 0;
}

void NullAudioDevice::Update(float realDt) {
  if (suspended_) return;
  for (Voice& v : voices_) {
    if (!v.inUse || v.state != VoiceState::Playing) continue;
    // The first Update after a start adds no time. A 1 s clip at pitch 1 with 0.5 s frames stands
    // at 0, then 0.5, and stops on the third Update.
    if (v.justStarted) {
      v.justStarted = false;
      continue;
    }
    const double length = v.clip->Length();
    v.time += static_cast<double>(realDt) * v.params.pitch;
    if (v.time < length) continue;
    // The overshoot is kept when looping: 2.3 s in a 2 s clip goes on from 0.3. A clip of zero
    // length stops even when set to loop, because fmod needs a length above zero.
    if (v.params.loop && length > 0) {
      v.time = std::fmod(v.time, length);
    } else {
      v.state = VoiceState::Stopped;
      v.time = 0;
    }
  }
}

}  // namespace engine
