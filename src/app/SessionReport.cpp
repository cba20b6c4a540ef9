/*
 * Gathers a session's figures into one JSON object and writes it to a file. The values come from
 * the engine's clock and active scene, the static values of Modules and the counters behind
 * game::Stats(), as they stand at the moment of the call. WriteSessionReport builds that object
 * first, then lays the caller's extra fields over it and writes the result as indented text.
 */
#include "app/SessionReport.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game::app {

nlohmann::json BuildSessionReport(const engine::Engine& engine, double wallSeconds, bool windowed) {
  using game::Modules;
  nlohmann::json report;
  report["seconds"] = engine.Time().unscaledTime;
  report["gameSeconds"] = engine.Time().time;
  report["frames"] = engine.Time().frameCount;
  report["wallSeconds"] = wallSeconds;
  report["scene"] = engine.Scenes().ActiveScene();
  report["phase"] = game::StatusGameName(Modules::statusGame);
  report["launches"] = Modules::totalUseGame;
  report["totalCoin"] = Modules::totalCoin;
  report["totalKey"] = Modules::totalKey;
  report["totalSkis"] = Modules::totalSkis;
  report["totalScore"] = Modules::totalScore;
  report["indexLanguage"] = Modules::indexLanguage;
  report["newMissions"] = Modules::newMissions;

  const game::RunStats& stats = game::Stats();
  // The best run; the run in progress counts as well as the runs that ended.
  const bool currentIsBest = Modules::scorePlayer > static_cast<float>(stats.scorePlayer);
  // Distance takes its own maximum, while score and coins follow currentIsBest together, so both
  // come from the same source. With 500 points and 40 coins in the stats and a run in progress at
  // 300.7 with 60 coins, the report gives 500 and 40; at 500.7 it gives 500 and 60, as the cast
  // drops the fraction.
  report["distance"] = std::max(stats.distance, Modules::scorePlayer);
  report["scorePlayer"] = currentIsBest ? static_cast<int>(Modules::scorePlayer) : stats.scorePlayer;
  report["coinPlayer"] = currentIsBest ? Modules::coinPlayer : stats.coinPlayer;
  report["runs"] = stats.runs;
  report["missionsCompleted"] = stats.missionsCompleted;
  report["challengesCompleted"] = stats.challengesCompleted;
  report["missionItems"] = stats.missionItems;
  report["challengeLetters"] = stats.challengeLetters;
  // Each pair starts with a string, so the library makes an object of this list, not an array.
  report["swipes"] = {{"left", stats.swipes[0]},
                      {"right", stats.swipes[1]},
                      {"up", stats.swipes[2]},
                      {"down", stats.swipes[3]},
                      {"doubleTap", stats.swipes[4]}};
  report["phasesSeen"] = stats.phasesSeen;
  report["pagesSeen"] = stats.pagesSeen;
  report["segmentsLaid"] = stats.segmentsLaid;
  report["segmentsLaidLast60s"] = stats.SegmentsLaidInWindow();
  report["segmentStretches"] = stats.segmentStretches;
  report["segmentRepeats"] = stats.segmentRepeats;
  report["speedByMinute"] = stats.speedByMinute;
  report["longestStillSeconds"] = stats.longestStillSeconds;
  report["crashes"] = stats.crashes;
  report["stumbles"] = stats.stumbles;
  report["crashesByKind"] = stats.crashesByKind;
  report["pickups"] = stats.pickups;
  report["powerUpSeconds"] = stats.powerUpSeconds;
  report["keysCollected"] = stats.keysCollected;
  report["hoverboardsUsed"] = stats.hoverboardsUsed;
  report["continues"] = stats.continues;
  report["runEnds"] = stats.runEnds;
  report["chaserCatches"] = stats.chaserCatches;
  report["racesWon"] = stats.racesWon;
  report["racesLost"] = stats.racesLost;
  report["racesFailed"] = stats.racesFailed;
  report["picturesSent"] = stats.picturesSent;
  report["picturesReceived"] = stats.picturesReceived;
  report["raceSeconds"] = stats.raceSeconds;
  report["raceBytesSent"] = stats.raceBytesSent;
  report["raceSegments"] = stats.RaceSegments();
  // Seconds become milliseconds: 1.5 s of work over 300 frames gives 5. The test keeps a session
  // with no counted frames from dividing by zero.
  report["frameWorkMsMean"] = stats.framesWorked > 0 ? 1000 * stats.frameWorkSeconds / static_cast<double>(stats.framesWorked) : 0.0;
  report["purchases"] = stats.purchases;
  report["advertsShown"] = stats.advertsShown;
  report["rewardsPaid"] = stats.rewardsPaid;
  // The character and board the session ends with.
  report["codeHeroUse"] = Modules::codeHeroUse;
  report["codeSkisUse"] = Modules::codeSkisUse;
  // Without a window or elapsed time the key is absent, not zero; 3600 frames in 60 s give 60.
  if (windowed && wallSeconds > 0) report["fpsMean"] = static_cast<double>(engine.Time().frameCount) / wallSeconds;
  return report;
}

bool WriteSessionReport(const engine::Engine& engine, double wallSeconds, bool windowed, const std::string& file,
                        const nlohmann::json& extra) {
  nlohmann::json report = BuildSessionReport(engine, wallSeconds, windowed);
  // A field in extra replaces a report field of the same name.
  for (auto& [key, value] : extra.items()) report[key] = value;
  std::ofstream out(file);
  if (out) out << report.dump(2) << '\n';
  // A file that did not open leaves the stream failed, so this check covers the opening as well as
  // the writing.
  if (!out) {
    engine::Log::Errorf("the report could not be written to %s", file.c_str());
    return false;
  }
  return true;
}

}  // namespace game::app
