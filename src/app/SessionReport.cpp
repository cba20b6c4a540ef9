#include "app/SessionReport.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace app {

nlohmann::json BuildSessionReport(const engine::Engine& engine, double wallSeconds) {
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
  report["codeHeroUse"] = Modules::codeHeroUse;
  report["indexLanguage"] = Modules::indexLanguage;
  report["newMissions"] = Modules::newMissions;

  const game::RunStats& stats = game::Stats();
  // The run in progress counts as well as the runs that ended.
  report["distance"] = std::max(stats.distance, Modules::scorePlayer);
  report["segmentsLaid"] = stats.segmentsLaid;
  report["phasesSeen"] = stats.phasesSeen;
  return report;
}

bool WriteSessionReport(const engine::Engine& engine, double wallSeconds, const std::string& file) {
  std::ofstream out(file);
  if (out) out << BuildSessionReport(engine, wallSeconds).dump(2) << '\n';
  if (!out) {
    engine::Log::Errorf("the report could not be written to %s", file.c_str());
    return false;
  }
  return true;
}

}  // namespace app
