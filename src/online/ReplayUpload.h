#pragma once
// Sends the replay of the player's best run to the score server once its score post is acknowledged,
// so the server can play it back and mark the best score verified. Each best is sent once: the score
// last sent is kept in the saved state. A failure logs one line and changes nothing else.
#include <string>

#include "platform/core/Routine.h"

namespace game {

inline constexpr const char* kSavedReplaySentScore = "replaySentScore";

// bestScore is the score just posted; a kept replay of another score (a best from before replays were
// kept) is not sent.
engine::Routine UploadBestReplayRoutine(std::string idUser, long long bestScore);

}  // namespace game
