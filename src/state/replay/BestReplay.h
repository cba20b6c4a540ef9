#pragma once
// Where the session keeps the replay of the player's best run, for whoever sends it on (empty: the
// session records no replays).
#include <filesystem>

namespace game::replay {

void SetBestReplayFile(std::filesystem::path file);
const std::filesystem::path& BestReplayFile();

}  // namespace game::replay
