#pragma once
// The characters' voice lines, one short call each ("hey!", "let's go!" ...) by character index,
// synthesised once per process: each its own pitch, timbre and shape of syllables.
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game::sound {

inline constexpr int kHeroVoiceCount = 7;

// Index i is the voice of the i-th character of the roster ("HeroVoice0" ...).
const std::vector<engine::AudioClipHandle>& HeroVoices();

}  // namespace game::sound
