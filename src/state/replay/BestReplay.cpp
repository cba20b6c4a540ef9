/*
 * Keeps one process-wide path, empty until set; the getter's reference sees whatever was stored
 * last.
 */
#include "state/replay/BestReplay.h"

namespace game::replay {
namespace {

std::filesystem::path& Stored() {
  static std::filesystem::path file;
  return file;
}

}  // namespace

void SetBestReplayFile(std::filesystem::path file) { Stored() = std::move(file); }

const std::filesystem::path& BestReplayFile() { return Stored(); }

}  // namespace game::replay
