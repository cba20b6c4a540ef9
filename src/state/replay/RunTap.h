#pragma once
// Where the player's swipes and double taps are seen on their way into the run, after the touch
// recogniser (so keys, pads and rebound keys all arrive as the same actions). The replay session
// listens here: it notes each action while it records a run, and holds back the player's own
// while it plays one back.
#include <functional>

#include "state/replay/ReplayFile.h"

namespace game::replay {

// Answers whether the action goes on into the run.
using RunActionObserver = std::function<bool(RunAction action, bool extend)>;
void SetRunActionObserver(RunActionObserver observer);
// True when the action may go on (no observer, or the observer lets it).
bool PassRunAction(RunAction action, bool extend);

// Told when a run starts (tap to play), before anything of the run happens.
void SetRunStartObserver(std::function<void()> observer);
void NoteRunStart();
// Told when the game is reset for the menu (before a run, after one): the track's timers start there.
void SetRunResetObserver(std::function<void()> observer);
void NoteRunReset();

}  // namespace game::replay
