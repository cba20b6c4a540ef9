#pragma once
// The rooms client's own thread: the matchmaker's HTTP seat, the lobby's and the room's WebSockets, and
// the ping. Every frame it receives is decoded there and handed on through the sink, in arrival order;
// link events (lobby joined, room joined, left, lost, ping) travel the same way with a "#" kind.
// Every public method may be called from the main thread: the work is posted to the link's thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/net/rooms/RoomsWire.h"

namespace engine::net {

class RoomsLink {
 public:
  using Sink = std::function<void(rooms_wire::ServiceMessage&&)>;
  // The reason of the "#lost" event that follows Disconnect().
  static constexpr const char* kDisconnectedByPlayer = "disconnected by the player";
  explicit RoomsLink(Sink sink);
  ~RoomsLink();
  RoomsLink(const RoomsLink&) = delete;
  RoomsLink& operator=(const RoomsLink&) = delete;

  // host and port of the service's HTTP address; enters the lobby of the version.
  void Connect(std::string host, int port, std::string version, std::string player);
  void Disconnect();
  // A lobby frame (create, join, random) or a room frame; dropped when that socket is not open.
  void SendLobby(std::string frame);
  void SendRoom(std::string frame);
  // Leaves the room and goes back to the lobby.
  void LeaveRoom();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine::net
