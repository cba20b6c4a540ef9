#include "platform/net/rooms/RoomsSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace engine::net {

void RoomsSystem::PollInput(engine::Engine& engine) { client_.Service(engine.Time().unscaledTime); }

RoomsSystem* RoomsSystem::Find() {
  engine::Engine* running = engine::Engine::TryGet();
  return running ? running->GetSystem<RoomsSystem>() : nullptr;
}

bool RoomsSystem::Connect(engine::Engine& engine, const std::string& gameVersion, const std::string& playerName) {
  const std::string url = engine.GetSettings().Get(kServerSetting);
  if (url.empty()) {
    Log::Warning("rooms: no rooms service is set (rooms.server, PLIMBURY_ROOMS_SERVER or --rooms-server)");
    return false;
  }
  return client_.Connect(url, GameVersion(engine, gameVersion), playerName);
}

std::string RoomsSystem::GameVersion(engine::Engine& engine, const std::string& gameVersion) {
  const std::string set = engine.GetSettings().Get(kVersionSetting);
  return set.empty() ? gameVersion : set;
}

}  // namespace engine::net
