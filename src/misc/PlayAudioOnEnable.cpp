/*
 * Plays one shared clip, as a non-coin sound, at every enable.
 */
#include "misc/PlayAudioOnEnable.h"

#include "state/Modules.h"

namespace game {

void PlayAudioOnEnable::OnEnable() { Modules::PlayAudioClipFree(Modules::audioBonusText, false); }

}  // namespace game
