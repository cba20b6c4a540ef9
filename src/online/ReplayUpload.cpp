/*
 * Sends the stored best replay only after a chain of checks: a file exists, this score was not
 * sent before, the bytes read and decode, and the replay matches the score and player. The sent
 * mark is saved only at the very end, so after any earlier exit the next acknowledged score post
 * tries again.
 */
#include "online/ReplayUpload.h"

#include <span>

#include "online/ScoreExchanges.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/WebSystem.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/replay/BestReplay.h"
#include "state/replay/ReplayFile.h"

namespace game {
namespace {

// The server takes no larger replay.
constexpr size_t kMostSentReplayBytes = 256 * 1024;

}  // namespace

engine::Routine UploadBestReplayRoutine(std::string idUser, long long bestScore) {
  const std::filesystem::path& file = replay::BestReplayFile();
  if (file.empty()) co_return;
  const std::string sentScore = std::to_string(bestScore);
  if (SaveLoadData::LoadData(kSavedReplaySentScore, false) == sentScore) co_return;
  const engine::FileText read = engine::ReadRegularFile(file, kMostSentReplayBytes);
  if (read.status == engine::ReadStatus::Missing) co_return;  // no run recorded yet
  if (read.status != engine::ReadStatus::Ok) {
    engine::Log::Warningf("best replay not sent: %s", read.problem.c_str());
    co_return;
  }
  std::string problem;
  // Decoding serves only the checks below; the request carries the file's bytes as they were read.
  const auto kept = replay::DecodeReplay(
      std::span(reinterpret_cast<const uint8_t*>(read.text.data()), read.text.size()), problem);
  if (!kept) {
    engine::Log::Warningf("best replay not sent: %s", problem.c_str());
    co_return;
  }
  // Only a replay of the very score posted, by this player, can verify it.
  if (kept->outcome.score != bestScore || kept->player != idUser) co_return;

  const std::string url = ScoreServerLink("replay") + "?idUser=" + engine::net::PercentEncode(idUser);
  engine::net::WebRequestHandle request = engine::net::PostBytes(url, read.text, "application/octet-stream");
  co_await WaitForFormRequest(request);
  if (!request->Succeeded()) co_return;  // the web layer logged the failure
  // A successful request is not enough: an answer of 200, for example, is logged and the score
  // stays unsent.
  if (request->Status() != 202) {
    engine::Log::Warningf("best replay not taken: the server answered %ld", request->Status());
    co_return;
  }
  // Stored as the same decimal text that the check at the top compares with.
  SaveLoadData::SaveData(kSavedReplaySentScore, sentScore, false);
}

}  // namespace game
