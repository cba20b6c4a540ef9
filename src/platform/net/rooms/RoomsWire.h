#pragma once
// The rooms protocol on the wire: frames of the room WebSocket (a protocol code byte, then for data a
// msgpack text naming the message and a msgpack map), and the seat reservation of the matchmaker.
// Encoding and decoding only; nothing here touches a socket or the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/rooms/RoomsTypes.h"

namespace engine::net::rooms_wire {

// Protocol codes of the room socket.
inline constexpr uint8_t kJoinRoom = 10;
inline constexpr uint8_t kError = 11;
inline constexpr uint8_t kLeaveRoom = 12;
inline constexpr uint8_t kRoomData = 13;
// A data frame whose body is raw bytes: stream frames, [view id: u32 big-endian][data], relayed untouched.
inline constexpr uint8_t kRoomDataBytes = 17;

// A seat the matchmaker reserved: where the room's socket is and the session that may take the seat.
struct Seat {
  std::string roomId, processId, sessionId, publicAddress;
};
// The seat of a matchmaker answer (JSON); an error text when the answer holds none.
std::optional<Seat> ParseSeatJson(std::string_view body, std::string& error);
std::string SeatTarget(const Seat& seat);  // "/<process>/<room>?sessionId=<session>"

// What the service sends, decoded. kind is the message name ("rooms", "seat", "joined", "rpc" ...).
struct ServiceMessage {
  uint8_t code = 0;
  std::string kind;
  int request = 0;
  bool created = false;
  bool open = true;
  int actor = 0, master = 0, sender = 0, viewId = 0, maxPlayers = 0;
  double time = 0;
  std::string name, errorCode, reason, method, address;
  Seat seat;
  std::vector<RoomListEntry> rooms;
  std::vector<RoomPlayer> players;
  CallArgument argument;
  std::vector<uint8_t> bytes;
  std::array<float, 3> position{};
  std::array<float, 4> rotation{0, 0, 0, 1};
};

// Decodes one frame; false with an error text for a malformed frame or a message missing its fields.
bool Decode(std::string_view frame, ServiceMessage& out, std::string& error);

// Frames the client sends.
std::string JoinConfirm();
std::string Leave();
std::string Ping(double time);
std::string LobbyRequest(std::string_view kind, int request, const std::string* roomName);
std::string Call(int viewId, std::string_view method, CallTarget target, const CallArgument& argument);
std::string Instantiate(int viewId, std::string_view templateName, const std::array<float, 3>& position,
                        const std::array<float, 4>& rotation);
std::string Destroy(int viewId);
std::string Stream(int viewId, const std::vector<uint8_t>& bytes);
std::string SetOpen(bool open);
std::string TestControl(std::string_view op, int actor, int milliseconds);

}  // namespace engine::net::rooms_wire
