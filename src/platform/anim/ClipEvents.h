#pragma once
// Fires the events a playhead passes over in one advance.
#include <cstdint>

#include "platform/anim/AnimationClip.h"

namespace engine {

class GameObject;

// Asked after every event: false when a handler stopped, replaced or destroyed the playback.
class PlaybackGuard {
 public:
  virtual bool StillPlaying() const = 0;

 protected:
  ~PlaybackGuard() = default;
};

// Moves from `from` to `to` seconds of accumulated playhead time (to >= from) and sends each event
// passed to `target`. Events at `from` fire only when includeFrom (the first advance after a start).
// A looping clip fires each cycle's events once, those at the clip's length at the cycle's end.
// Returns false when the guard reported that playback changed.
bool FireClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom, bool loop,
                    GameObject& target, const PlaybackGuard& guard);

}  // namespace engine
