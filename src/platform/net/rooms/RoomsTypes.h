#pragma once
// What the rooms client hands to the game: rooms of the lobby, players, calls, networked copies,
// and the notices the service gives about them.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::net {

// Who receives a remote call. All includes the sender, which runs its own copy from the queue.
enum class CallTarget : int { All = 0, Others = 1, Master = 2 };

// Views of instantiated copies are owner-scoped (actor * kViewsPerActor + k); scene views are below
// kViewsPerActor and the same on every client.
inline constexpr int kViewsPerActor = 1000;
// The largest text or byte value a call or a stream frame may carry; the service refuses frames over 64 KiB.
inline constexpr size_t kMaxValueBytes = 60 * 1024;
inline constexpr size_t kMaxRoomNameChars = 32;

struct RoomListEntry {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool open = true;
};

struct RoomPlayer {
  int actor = 0;
  std::string name;
};

struct CurrentRoom {
  std::string name;
  int maxPlayers = 0;
  bool open = true;
  std::vector<RoomPlayer> players;  // in join order: the first is the master
  int PlayerCount() const { return static_cast<int>(players.size()); }
};

// A call's argument: none, a text or bytes.
using CallArgument = std::variant<std::monostate, std::string, std::vector<uint8_t>>;

struct RemoteCall {
  int viewId = 0;
  std::string method;
  int sender = 0;  // the sender's actor number as the service stamped it
  CallArgument argument;
};

struct NetworkCopy {
  int viewId = 0;
  int owner = 0;
  std::string templateName;
  std::string name;  // "<template>(Clone)"
  std::array<float, 3> position{};
  std::array<float, 4> rotation{0, 0, 0, 1};
  bool mine = false;
};

// Why a create or join was refused: the service's code ("name_taken", "missing", "closed", "full",
// "no_match", "bad_name" ...) and its reason.
struct RoomsFailure {
  std::string code;
  std::string reason;
};

}  // namespace engine::net
