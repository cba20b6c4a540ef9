#pragma once
// Every clip of the hero, keyframed on the shared joints: run cycles per style, side steps, jumps,
// rolls, falls, the four crashes, menu idles and actions, the board call and the balloon. Built once
// and shared by every hero body and copy.
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace game {
class HeroController;
}

namespace game::hero {

const std::vector<engine::ClipHandle>& HeroClipLibrary();
// The clip of that name, or null.
engine::ClipHandle HeroClip(std::string_view name);
// Sets every clip field and clip list of the hero from the library.
void AssignHeroClips(HeroController& hero);

}  // namespace game::hero
