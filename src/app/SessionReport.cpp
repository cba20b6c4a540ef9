#include "app/SessionReport.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/Modules.h"

namespace app {

namespace {
const char* StatusGameName(game::StatusGame status) {
  switch (status) {
    case game::StatusGame::menu: return "menu";
    case game::StatusGame::start: return "start";
    case game::StatusGame::play: return "play";
    case game::StatusGame::pause: return "pause";
    case game::StatusGame::flyScene: return "flyScene";
    case game::StatusGame::over: return "over";
    case game::StatusGame::bonusEffect: return "bonusEffect";
    case game::StatusGame::stop: return "stop";
  }
  return "unknown";
}
}  // namespace

nlohmann::json BuildSessionReport(const engine::Engine& engine, double wallSeconds) {
  using game::Modules;
  nlohmann::json report;
  report["seconds"] = engine.Time().unscaledTime;
  report["gameSeconds"] = engine.Time().time;
  report["frames"] = engine.Time().frameCount;
  report["wallSeconds"] = wallSeconds;
  report["scene"] = engine.Scenes().ActiveScene();
  report["phase"] = StatusGameName(Modules::statusGame);
  report["launches"] = Modules::totalUseGame;
  report["totalCoin"] = Modules::totalCoin;
  report["totalKey"] = Modules::totalKey;
  report["totalSkis"] = Modules::totalSkis;
  report["totalScore"] = Modules::totalScore;
  report["codeHeroUse"] = Modules::codeHeroUse;
  report["indexLanguage"] = Modules::indexLanguage;
  report["newMissions"] = Modules::newMissions;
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
