#pragma once
// The rooms client as an engine system: its queue is drained in the input phase of every frame, so
// every rooms notice, call and stream read reaches the game on the main thread at one fixed point.
// The service's address is the "rooms.server" setting; "rooms.version", when set, replaces the game
// version the game connects with (rooms of one version are never seen from another).
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/net/rooms/RoomsClient.h"

namespace engine::net {

class RoomsSystem final : public engine::EngineSystem {
 public:
  static constexpr const char* kServerSetting = "rooms.server";
  static constexpr const char* kVersionSetting = "rooms.version";

  const char* Name() const override { return "rooms"; }
  void PollInput(engine::Engine& engine) override;

  // The system of the running engine, or null.
  static RoomsSystem* Find();

  RoomsClient& Client() { return client_; }
  // Connects to the service the settings name, with the version the settings name or else
  // gameVersion; false with a log line when no service is set.
  bool Connect(engine::Engine& engine, const std::string& gameVersion, const std::string& playerName);
  // The version Connect uses.
  static std::string GameVersion(engine::Engine& engine, const std::string& gameVersion);

 private:
  RoomsClient client_;
};

}  // namespace engine::net
