#pragma once
// The background music: a cheerful chip-tune loop of 8 bars that repeats without a seam.
#include "platform/audio/AudioClip.h"

namespace game::sound {

engine::AudioClipHandle MakeBackgroundMusic();

}  // namespace game::sound
