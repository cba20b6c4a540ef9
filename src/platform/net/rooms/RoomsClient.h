#pragma once
// The game's client of the rooms service: the lobby and its room list, creating and joining rooms,
// remote calls by method name, networked copies and their streams.
//
// The sockets run on a thread of the client's own (RoomsLink). Everything they receive waits in one
// queue that Service() drains on the main thread once per frame; the polled states change only there,
// so they always agree with the notices delivered so far. Calls to All and the client's own copies go
// through the same queue, so they keep their order with what the service relays.
//
// Bad input from the service or a peer (a malformed frame, an unknown method, a forged view id, an
// oversized value) is dropped with one log line.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/rooms/RoomsListener.h"
#include "platform/net/rooms/RoomsTypes.h"
#include "platform/net/rooms/RoomsWire.h"

namespace engine::net {

class RoomsLink;

class RoomsClient {
 public:
  // Runs a call for one view; false when the view knows no such method.
  using CallHandler = std::function<bool(const RemoteCall&)>;
  // Fills the next stream frame of one of the client's own copies; false when there is nothing to send.
  using StreamWriter = std::function<bool(std::vector<uint8_t>&)>;
  static constexpr double kStreamInterval = 0.1;  // 10 frames a second

  RoomsClient();
  ~RoomsClient();
  RoomsClient(const RoomsClient&) = delete;
  RoomsClient& operator=(const RoomsClient&) = delete;

  // serviceUrl is the service's http address ("http://host:port/"). Joins the lobby by itself, and
  // returns to it after a room is left. False (with a log line) when the address is unusable or the
  // client is already connected or connecting.
  bool Connect(const std::string& serviceUrl, const std::string& gameVersion, const std::string& playerName);
  void Disconnect();
  // Drains the queue and sends the stream frames that are due; now is in seconds.
  void Service(double now);

  bool IsConnected() const { return connected_; }
  bool InsideLobby() const { return insideLobby_; }
  bool InRoom() const { return inRoom_; }
  bool IsMasterClient() const { return inRoom_ && master_ == actor_; }
  int LocalActor() const { return inRoom_ ? actor_ : 0; }
  int MasterActor() const { return inRoom_ ? master_ : 0; }
  // Round trip to the service in milliseconds (0 until the first answer).
  int GetPing() const { return ping_; }
  const std::vector<RoomListEntry>& RoomList() const { return rooms_; }
  // Null when not in a room.
  const CurrentRoom* GetCurrentRoom() const { return inRoom_ ? &room_ : nullptr; }
  const NetworkCopy* FindCopy(int viewId) const;

  // Requests that the client can tell at once will fail return false: not in the lobby, another
  // request under way, a bad name, or (from the room list) a name that exists or a room closed or full.
  // A refusal that comes later arrives as the matching failed notice. An empty name lets the service pick.
  bool CreateRoom(const std::string& name);
  bool JoinRoom(const std::string& name);
  bool JoinRandomRoom();
  void LeaveRoom();
  // Only the master may open or close the room to new players.
  bool SetRoomOpen(bool open);

  bool Call(int viewId, const std::string& method, CallTarget target, CallArgument argument = {});
  // A networked copy of the template at the pose on every client, named "<template>(Clone)"; its view id,
  // or 0 when not in a room.
  int Instantiate(const std::string& templateName, const std::array<float, 3>& position,
                  const std::array<float, 4>& rotation = {0, 0, 0, 1});
  // Destroys one of the client's own copies everywhere.
  bool Destroy(int viewId);

  void BindView(int viewId, CallHandler handler);
  void UnbindView(int viewId);
  void SetStreamWriter(int viewId, StreamWriter writer);

  void AddListener(RoomsListener* listener);
  void RemoveListener(RoomsListener* listener);

  // Only a service started with its test control answers these: drop a player, or delay what it receives.
  bool TestDrop(int actor);
  bool TestDelay(int actor, int milliseconds);

 private:
  enum class Request { None, Create, Join, Random };
  using Message = rooms_wire::ServiceMessage;

  void Post(Message&& message);  // from any thread
  void Apply(Message& message);
  void ApplyJoined(Message& message);
  void ApplyRefused(const Message& message);
  void ApplyPlayerLeft(const Message& message);
  void ApplyCopy(const Message& message);
  void ApplyDestroy(const Message& message);
  void ApplyStream(const Message& message);
  void ApplyLost(const Message& message);
  void DispatchCall(const RemoteCall& call);
  void DestroyCopies(int owner);  // 0: every copy
  void ClearRoom();
  void WriteStreams();
  bool InRoomFor(const char* what) const;
  template <typename Fn> void Notify(Fn&& fn);

  std::unique_ptr<RoomsLink> link_;
  std::mutex lock_;
  std::vector<Message> inbox_;     // filled by the link's thread and by the client itself
  std::vector<Message> draining_;  // what Service() works through

  std::vector<RoomsListener*> listeners_;
  std::map<int, CallHandler> views_;
  struct Writer {
    StreamWriter write;
    std::vector<uint8_t> last, next;
  };
  std::map<int, Writer> writers_;
  std::map<int, NetworkCopy> copies_;

  bool connecting_ = false, connected_ = false, insideLobby_ = false, inRoom_ = false;
  int actor_ = 0, master_ = 0, ping_ = 0;
  Request pending_ = Request::None;
  int requestId_ = 0;
  std::vector<RoomListEntry> rooms_;
  CurrentRoom room_;
  double lastStreamAt_ = -1;
};

}  // namespace engine::net
