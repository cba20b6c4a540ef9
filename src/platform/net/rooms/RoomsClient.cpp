/*
 * Keeps the game's view of the rooms service: connection, lobby, current room, networked copies
 * and their streams. The link and local actions put messages in an inbox through Post; Service,
 * called each frame, applies them in order, updates the state and tells the listeners, then writes
 * stream frames when due. Connect must come first, then a lobby message, then a create or join
 * request, before anything that needs a room works. Most requests return at once, and their
 * outcome arrives through a later Service. The inbox is the state guarded by the lock; the rest
 * belongs to the thread that calls Service.
 */
#include "platform/net/rooms/RoomsClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/net/rooms/RoomsLink.h"

namespace engine::net {

namespace {

// Room names: 1 to 32 characters, no ";" and no control characters (the service holds the same rule).
bool IsGoodRoomName(const std::string& name) {
  // Counts UTF-8 characters, not bytes, by skipping continuation bytes (binary 10xxxxxx). "é" is
  // C3 A9: C3 counts and A9 does not, giving 1.
  size_t characters = 0;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == ';') return false;
    if ((c & 0xc0) != 0x80) ++characters;
  }
  return characters >= 1 && characters <= kMaxRoomNameChars;
}

// Only texts and byte arrays have a length to check; other kinds of argument count as 0 and so
// pass the size cap.
size_t ArgumentBytes(const CallArgument& argument) {
  if (const auto* text = std::get_if<std::string>(&argument)) return text->size();
  if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&argument)) return bytes->size();
  return 0;
}

// valid is set last in parsing, so an early return leaves the address refused even if host is
// already filled.
struct ServiceAddress {
  bool valid = false;
  std::string host;
  int port = 80;
};

// "http://host[:port][/path]"; the rooms socket is plain WebSocket beside the matchmaker's HTTP.
ServiceAddress ParseServiceAddress(const std::string& url) {
  ServiceAddress address;
  const std::string scheme = "http://";
  if (url.size() <= scheme.size()) return address;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return address;
  const std::string rest = url.substr(scheme.size(), url.find('/', scheme.size()) - scheme.size());
  const size_t colon = rest.rfind(':');
  address.host = rest.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = rest.substr(colon + 1);
    // At most five digits keeps stoi from overflowing; the largest, 99999, is then refused by the
    // range check below.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return address;
    address.port = std::stoi(port);
    if (address.port <= 0 || address.port > 65535) return address;
  }
  address.valid = !address.host.empty();
  return address;
}

// Each actor owns the ids from actor * kViewsPerActor + 1 up to the next multiple, the same range
// Instantiate draws from. Actor 2 thus owns 2 * kViewsPerActor + 1 to 3 * kViewsPerActor - 1; the
// multiples themselves belong to nobody's copies.
bool IsViewOf(int viewId, int actor) {
  return actor > 0 && viewId > 0 && viewId / kViewsPerActor == actor && viewId % kViewsPerActor != 0;
}

}  // namespace

// The link and its thread start with the first Connect, so a game that never goes online runs none.
RoomsClient::RoomsClient() {
  // The two vectors trade places in every Service, so both get room up front and keep it
  // afterwards.
  inbox_.reserve(64);
  draining_.reserve(64);
}

// The link's thread ends before the queue it fills goes away.
RoomsClient::~RoomsClient() { link_.reset(); }

// Called from the link's thread and, for local messages, from the game's own calls. It only
// queues; listeners never run from here.
void RoomsClient::Post(Message&& message) {
  std::lock_guard<std::mutex> hold(lock_);
  inbox_.push_back(std::move(message));
}

// Walks a copy of the list and checks each entry against the live one, so a listener removed
// during the round is not called any more, and one added waits for the next notice.
template <typename Fn>
void RoomsClient::Notify(Fn&& fn) {
  // A listener may remove itself while being told.
  const std::vector<RoomsListener*> listeners = listeners_;
  for (RoomsListener* listener : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) fn(*listener);
}

// Null and repeated listeners are ignored. Only the pointer is kept, so a listener must be removed
// before it is destroyed.
void RoomsClient::AddListener(RoomsListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void RoomsClient::RemoveListener(RoomsListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// ---------------------------------------------------------------- connection

bool RoomsClient::Connect(const std::string& serviceUrl, const std::string& gameVersion, const std::string& playerName) {
  if (connecting_ || connected_) {
    Log::Warning("rooms: already connected or connecting; disconnect first");
    return false;
  }
  const ServiceAddress address = ParseServiceAddress(serviceUrl);
  if (!address.valid) {
    Log::Warningf("rooms: the rooms service address \"%s\" is not a plain http address", serviceUrl.c_str());
    return false;
  }
  if (gameVersion.empty()) {
    Log::Warning("rooms: connecting needs a game version");
    return false;
  }
  // Stays set until Service applies a "#lobby" or "#lost" message, and meanwhile blocks a second
  // Connect. True from here means only that the attempt has begun.
  connecting_ = true;
  // The link is made once and reused by later connections. Its callback holds this, which is why
  // the destructor ends the link first.
  if (!link_) link_ = std::make_unique<RoomsLink>([this](Message&& message) { Post(std::move(message)); });
  link_->Connect(address.host, address.port, gameVersion, playerName);
  return true;
}

// Only asks the link to stop; the flags, room and copies stay until Service applies "#lost".
void RoomsClient::Disconnect() {
  if (!link_ || (!connecting_ && !connected_)) return;
  link_->Disconnect();
}

// ---------------------------------------------------------------- the frame's pump

void RoomsClient::Service(double now) {
  {
    // The lock covers only the swap. Messages are applied without it, because a listener that
    // makes a Call comes back to Post, which takes the same lock. What is posted meanwhile waits
    // for the next Service.
    std::lock_guard<std::mutex> hold(lock_);
    draining_.swap(inbox_);
  }
  for (Message& message : draining_) Apply(message);
  draining_.clear();
  // A negative lastStreamAt_ means nothing was written since joining, so the first frame goes out
  // at once. The 1e-6 absorbs rounding when a frame lands right on the interval. A late frame
  // moves the schedule on instead of causing a burst to catch up.
  if (inRoom_ && (lastStreamAt_ < 0 || now - lastStreamAt_ >= kStreamInterval - 1e-6)) {
    lastStreamAt_ = now;
    WriteStreams();
  }
}

void RoomsClient::Apply(Message& message) {
  const std::string& kind = message.kind;
  // Comes on connecting and can come again later, as joining a room clears insideLobby_. Only the
  // first one of a connection raises OnConnectedToService, ahead of OnJoinedLobby.
  if (kind == "#lobby") {
    const bool first = !connected_;
    connecting_ = false;
    connected_ = insideLobby_ = true;
    if (first) Notify([](RoomsListener& l) { l.OnConnectedToService(); });
    Notify([](RoomsListener& l) { l.OnJoinedLobby(); });
  } else if (kind == "rooms") {
    rooms_ = std::move(message.rooms);
    Notify([](RoomsListener& l) { l.OnRoomListUpdate(); });
  } else if (kind == "#joined") {
    ApplyJoined(message);
  } else if (kind == "refused" || kind == "#seat-failed") {
    ApplyRefused(message);
  } else if (kind == "player+") {
    if (!inRoom_) return;
    RoomPlayer player{message.actor, message.name};
    room_.players.push_back(player);
    Notify([&](RoomsListener& l) { l.OnPlayerEnteredRoom(player); });
  } else if (kind == "player-") {
    ApplyPlayerLeft(message);
  } else if (kind == "open") {
    // The room's open flag follows this message, for the master client as well, since SetRoomOpen
    // changes nothing locally.
    if (inRoom_) room_.open = message.open;
  } else if (kind == "rpc" || kind == "#local-rpc") {
    // Calls made here and calls from others take the same path and the same checks.
    if (!inRoom_) return;
    RemoteCall call{message.viewId, std::move(message.method), message.sender, std::move(message.argument)};
    DispatchCall(call);
  } else if (kind == "inst" || kind == "#local-inst") {
    ApplyCopy(message);
  } else if (kind == "dest" || kind == "#local-dest") {
    ApplyDestroy(message);
  } else if (kind == "str") {
    ApplyStream(message);
  } else if (kind == "#ping") {
    // Whole milliseconds, at least 1 once answered: 0 means no answer yet.
    ping_ = std::max(1, static_cast<int>(std::nearbyint(message.time)));
  } else if (kind == "#left") {
    if (!inRoom_) return;
    ClearRoom();
    Notify([](RoomsListener& l) { l.OnLeftRoom(); });
  } else if (kind == "#lost") {
    ApplyLost(message);
  } else if (kind == "#bad-frame") {
    Log::Warningf("rooms: dropped a frame from the rooms service: %s", message.reason.c_str());
  } else {
    Log::Warningf("rooms: dropped an unknown message \"%s\" from the rooms service", kind.c_str());
  }
}

// The whole room state is in place before any listener hears of it, so a listener can already use
// the room.
void RoomsClient::ApplyJoined(Message& message) {
  // Must be read before pending_ is cleared. A room reported as created in answer to another kind
  // of request raises only OnJoinedRoom.
  const bool created = message.created && pending_ == Request::Create;
  pending_ = Request::None;
  insideLobby_ = false;
  inRoom_ = true;
  actor_ = message.actor;
  master_ = message.master;
  room_.name = std::move(message.name);
  room_.maxPlayers = message.maxPlayers;
  room_.open = message.open;
  room_.players = std::move(message.players);
  lastStreamAt_ = -1;
  if (created) Notify([](RoomsListener& l) { l.OnCreatedRoom(); });
  Notify([](RoomsListener& l) { l.OnJoinedRoom(); });
}

// Sorts a refusal of the pending lobby request from any other refusal, which is only logged.
void RoomsClient::ApplyRefused(const Message& message) {
  const RoomsFailure failure{message.errorCode.empty() ? "seat" : message.errorCode, message.reason};
  // Ids must match, so a late refusal of request 6 does not cancel request 7. An id of 0 marks a
  // refusal tied to no request.
  if (message.request != 0 && message.request == requestId_ && pending_ != Request::None) {
    const Request request = pending_;
    // Cleared before the listeners are told, so one of them may send a new request straight from
    // its failure callback.
    pending_ = Request::None;
    const char* what = request == Request::Create ? "create a room" : request == Request::Join ? "join the room" : "join a random room";
    Log::Warningf("rooms: could not %s: %s (%s)", what, failure.reason.c_str(), failure.code.c_str());
    if (request == Request::Create) Notify([&](RoomsListener& l) { l.OnCreateRoomFailed(failure); });
    else if (request == Request::Join) Notify([&](RoomsListener& l) { l.OnJoinRoomFailed(failure); });
    else Notify([&](RoomsListener& l) { l.OnRandomJoinFailed(failure); });
    return;
  }
  Log::Warningf("rooms: the rooms service refused a message: %s (%s)", failure.reason.c_str(), failure.code.c_str());
}

// Our own departure is not handled here but by "#left" or "#lost".
void RoomsClient::ApplyPlayerLeft(const Message& message) {
  if (!inRoom_) return;
  auto it = std::find_if(room_.players.begin(), room_.players.end(), [&](const RoomPlayer& p) { return p.actor == message.actor; });
  if (it == room_.players.end() || message.actor == actor_) return;
  // A copy, because the listeners are told after the entry is erased.
  const RoomPlayer player = *it;
  // The player's copies go while the player is still listed, so OnNetworkDestroy can still look up
  // the owner. The list and the master are then up to date before OnOtherPlayerLeft.
  DestroyCopies(player.actor);
  room_.players.erase(it);
  const int previousMaster = master_;
  master_ = message.master;
  Notify([&](RoomsListener& l) { l.OnOtherPlayerLeft(player); });
  if (master_ != previousMaster) Notify([&](RoomsListener& l) { l.OnMasterClientSwitched(master_); });
}

// Puts everything back to the unconnected state, after which Connect is accepted again. A loss
// inside a room raises OnDisconnectedFromService but not OnLeftRoom.
void RoomsClient::ApplyLost(const Message& message) {
  const bool asked = message.reason == RoomsLink::kDisconnectedByPlayer;
  if (!asked) Log::Warningf("rooms: lost the rooms service: %s", message.reason.c_str());
  // Done before the flags are cleared, so listeners hear of the destroyed copies while still in
  // the room; ClearRoom then finds none left.
  if (inRoom_) DestroyCopies(0);
  connecting_ = connected_ = insideLobby_ = false;
  pending_ = Request::None;
  ClearRoom();
  rooms_.clear();
  ping_ = 0;
  Notify([&](RoomsListener& l) { l.OnDisconnectedFromService(message.reason); });
}

// Call handlers bound with BindView are kept; only UnbindView removes them.
void RoomsClient::ClearRoom() {
  DestroyCopies(0);
  inRoom_ = false;
  actor_ = master_ = 0;
  room_ = CurrentRoom{};
}

// ---------------------------------------------------------------- rooms

bool RoomsClient::CreateRoom(const std::string& name) {
  // Only one lobby request may wait for an answer at a time. insideLobby_ is set by a message from
  // the link, so link_ exists past this test.
  if (!insideLobby_ || pending_ != Request::None) return false;
  if (!name.empty() && !IsGoodRoomName(name)) {
    Log::Warningf("rooms: \"%s\" is not a room name: 1 to 32 characters, no \";\" or control characters", name.c_str());
    return false;
  }
  // A name already on the known list is turned down here without asking the service.
  if (!name.empty() && std::any_of(rooms_.begin(), rooms_.end(), [&](const RoomListEntry& r) { return r.name == name; }))
    return false;
  // True means the request was sent; OnCreatedRoom or OnCreateRoomFailed gives the result. An
  // empty name is sent as no name.
  pending_ = Request::Create;
  link_->SendLobby(rooms_wire::LobbyRequest("create", ++requestId_, name.empty() ? nullptr : &name));
  return true;
}

bool RoomsClient::JoinRoom(const std::string& name) {
  if (!insideLobby_ || pending_ != Request::None || !IsGoodRoomName(name)) return false;
  // Refuses only rooms known to be closed or full. A name missing from the list is still sent, as
  // the list may be behind.
  for (const RoomListEntry& room : rooms_)
    if (room.name == name && (!room.open || room.playerCount >= room.maxPlayers)) return false;
  pending_ = Request::Join;
  link_->SendLobby(rooms_wire::LobbyRequest("join", ++requestId_, &name));
  return true;
}

bool RoomsClient::JoinRandomRoom() {
  if (!insideLobby_ || pending_ != Request::None) return false;
  pending_ = Request::Random;
  link_->SendLobby(rooms_wire::LobbyRequest("random", ++requestId_, nullptr));
  return true;
}

// The room stays current until Service applies "#left".
void RoomsClient::LeaveRoom() {
  if (inRoom_) link_->LeaveRoom();
}

bool RoomsClient::SetRoomOpen(bool open) {
  if (!IsMasterClient()) return false;
  link_->SendRoom(rooms_wire::SetOpen(open));
  return true;
}

bool RoomsClient::InRoomFor(const char* what) const {
  if (inRoom_) return true;
  Log::Warningf("rooms: %s needs a room", what);
  return false;
}

// ---------------------------------------------------------------- calls

bool RoomsClient::Call(int viewId, const std::string& method, CallTarget target, CallArgument argument) {
  if (!InRoomFor("a remote call")) return false;
  if (method.empty() || method.size() > 64 || ArgumentBytes(argument) > kMaxValueBytes) {
    Log::Warningf("rooms: the call \"%.64s\" was not sent: a method name of 1 to 64 characters and at most %zu bytes of argument",
                  method.c_str(), kMaxValueBytes);
    return false;
  }
  // All runs here and goes out. Master stays here when this player is the master and only goes out
  // otherwise. Any other target only goes out.
  const bool runsHere = target == CallTarget::All || (target == CallTarget::Master && IsMasterClient());
  const bool goesOut = target != CallTarget::Master || !IsMasterClient();
  if (goesOut) link_->SendRoom(rooms_wire::Call(viewId, method, target, argument));
  // Queued instead of run directly, so the handler never runs inside Call and takes its turn among
  // received messages. The sending above comes first because the argument is moved away here.
  if (runsHere) {
    Message local;
    local.kind = "#local-rpc";
    local.viewId = viewId;
    local.method = method;
    local.sender = actor_;
    local.argument = std::move(argument);
    Post(std::move(local));
  }
  return true;
}

// Checks, in order, that the sender is in the room, that the argument is within the cap and that
// the view is bound; a call failing one is logged and dropped. The handler returns false for a
// method it does not know.
void RoomsClient::DispatchCall(const RemoteCall& call) {
  const bool fromMember = std::any_of(room_.players.begin(), room_.players.end(), [&](const RoomPlayer& p) { return p.actor == call.sender; });
  if (!fromMember) {
    Log::Warningf("rooms: dropped the call \"%.64s\" from actor %d, who is not in the room", call.method.c_str(), call.sender);
    return;
  }
  if (ArgumentBytes(call.argument) > kMaxValueBytes) {
    Log::Warningf("rooms: dropped the call \"%.64s\": its argument is over %zu bytes", call.method.c_str(), kMaxValueBytes);
    return;
  }
  auto it = views_.find(call.viewId);
  if (it == views_.end()) {
    Log::Warningf("rooms: dropped the call \"%.64s\" to view %d, which nothing here answers", call.method.c_str(), call.viewId);
    return;
  }
  const CallHandler handler = it->second;  // the handler may unbind its view
  if (!handler(call)) Log::Warningf("rooms: dropped a call of the unknown method \"%.64s\" on view %d", call.method.c_str(), call.viewId);
}

// A view has one handler; binding again replaces it.
void RoomsClient::BindView(int viewId, CallHandler handler) { views_[viewId] = std::move(handler); }
void RoomsClient::UnbindView(int viewId) { views_.erase(viewId); }

// ---------------------------------------------------------------- copies and streams

const NetworkCopy* RoomsClient::FindCopy(int viewId) const {
  auto it = copies_.find(viewId);
  return it == copies_.end() ? nullptr : &it->second;
}

// Returns the new view id, or 0 when nothing was made; 0 is never a valid id.
int RoomsClient::Instantiate(const std::string& templateName, const std::array<float, 3>& position,
                             const std::array<float, 4>& rotation) {
  if (!InRoomFor("a networked copy")) return 0;
  if (templateName.empty() || templateName.size() > 64) {
    Log::Warning("rooms: a networked copy needs a template name of 1 to 64 characters");
    return 0;
  }
  int viewId = 0;
  // Takes the lowest free number: with 1 and 3 in use, the new copy gets 2. Numbers come free
  // again once a destroy is applied.
  for (int k = 1; k < kViewsPerActor && viewId == 0; ++k)
    if (!copies_.count(actor_ * kViewsPerActor + k)) viewId = actor_ * kViewsPerActor + k;
  if (viewId == 0) {
    Log::Warning("rooms: every view id of this player is taken");
    return 0;
  }
  NetworkCopy copy{viewId, actor_, templateName, templateName + "(Clone)", position, rotation, true};
  // Stored at once, so FindCopy and the next Instantiate see it, while OnNetworkInstantiate waits
  // for the queued message in Service.
  copies_[viewId] = copy;
  link_->SendRoom(rooms_wire::Instantiate(viewId, templateName, position, rotation));
  Message local;
  local.kind = "#local-inst";
  local.viewId = viewId;
  local.sender = actor_;
  Post(std::move(local));
  return viewId;
}

// Only the owner may destroy a copy. It stays findable until Service applies the queued message.
bool RoomsClient::Destroy(int viewId) {
  auto it = copies_.find(viewId);
  if (!inRoom_ || it == copies_.end() || it->second.owner != actor_) return false;
  link_->SendRoom(rooms_wire::Destroy(viewId));
  Message local;
  local.kind = "#local-dest";
  local.viewId = viewId;
  local.sender = actor_;
  Post(std::move(local));
  return true;
}

void RoomsClient::ApplyCopy(const Message& message) {
  if (!inRoom_) return;
  if (message.kind == "#local-inst") {
    // The copy was stored by Instantiate; it may be gone by now, for instance when the room was
    // left, and then nobody is told.
    auto it = copies_.find(message.viewId);
    if (it != copies_.end()) Notify([&](RoomsListener& l) { l.OnNetworkInstantiate(it->second); });
    return;
  }
  const bool fromMember = std::any_of(room_.players.begin(), room_.players.end(), [&](const RoomPlayer& p) { return p.actor == message.sender; });
  // A received copy must come from another member, carry an id in that member's range and not
  // reuse an id in use. Otherwise one player could take over or replace another's copies.
  if (!fromMember || message.sender == actor_ || !IsViewOf(message.viewId, message.sender) || copies_.count(message.viewId)) {
    Log::Warningf("rooms: dropped a copy of \"%.64s\" from actor %d with the forged view id %d", message.name.c_str(),
                  message.sender, message.viewId);
    return;
  }
  NetworkCopy copy{message.viewId, message.sender, message.name, message.name + "(Clone)", message.position, message.rotation, false};
  const NetworkCopy& kept = copies_[message.viewId] = std::move(copy);
  Notify([&](RoomsListener& l) { l.OnNetworkInstantiate(kept); });
}

void RoomsClient::ApplyDestroy(const Message& message) {
  auto it = copies_.find(message.viewId);
  if (!inRoom_ || it == copies_.end() || it->second.owner != message.sender) {
    // Only a received destroy is worth a warning; a local one can find its copy already gone.
    if (inRoom_ && message.kind == "dest")
      Log::Warningf("rooms: dropped the destroy of view %d from actor %d, who does not own it", message.viewId, message.sender);
    return;
  }
  // Copied and removed first, so during OnNetworkDestroy the copy can no longer be found but its
  // details are still at hand.
  const NetworkCopy gone = it->second;
  copies_.erase(it);
  writers_.erase(gone.viewId);
  Notify([&](RoomsListener& l) { l.OnNetworkDestroy(gone); });
}

// An owner of 0 means every copy, which works because real actors are above 0.
void RoomsClient::DestroyCopies(int owner) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (owner != 0 && it->second.owner != owner) {
      ++it;
      continue;
    }
    const NetworkCopy gone = it->second;
    writers_.erase(gone.viewId);
    // The loop moves to the next entry before the listeners are told about the erased one.
    it = copies_.erase(it);
    Notify([&](RoomsListener& l) { l.OnNetworkDestroy(gone); });
  }
}

// Only frames from another player who owns the copy reach the listeners, so nobody can steer
// someone else's copy.
void RoomsClient::ApplyStream(const Message& message) {
  if (!inRoom_) return;
  auto it = copies_.find(message.viewId);
  if (it == copies_.end() || it->second.owner != message.sender || message.sender == actor_) {
    Log::Warningf("rooms: dropped a stream frame of view %d from actor %d, who does not own it", message.viewId, message.sender);
    return;
  }
  if (message.bytes.size() > kMaxValueBytes) {
    Log::Warningf("rooms: dropped a stream frame of view %d: over %zu bytes", message.viewId, kMaxValueBytes);
    return;
  }
  Notify([&](RoomsListener& l) { l.OnStreamRead(message.viewId, message.sender, message.bytes); });
}

// An empty writer stops the stream. Replacing one keeps the last sent frame, so the new writer
// sends nothing until its data differs from that.
void RoomsClient::SetStreamWriter(int viewId, StreamWriter writer) {
  if (!writer) {
    writers_.erase(viewId);
    return;
  }
  writers_[viewId].write = std::move(writer);
}

// Each own copy with a writer sends a frame when the writer has one that differs from the last sent.
void RoomsClient::WriteStreams() {
  for (auto& [viewId, writer] : writers_) {
    auto copy = copies_.find(viewId);
    // A writer may be set for an id with no copy of ours; it is passed over, not removed.
    if (copy == copies_.end() || copy->second.owner != actor_) continue;
    writer.next.clear();
    // The writer returns false when it has nothing to send. An empty first frame equals the empty
    // last one and is not sent either.
    if (!writer.write(writer.next) || writer.next == writer.last) continue;
    if (writer.next.size() > kMaxValueBytes) {
      Log::Warningf("rooms: a stream frame of view %d was not sent: over %zu bytes", viewId, kMaxValueBytes);
      continue;
    }
    link_->SendRoom(rooms_wire::Stream(viewId, writer.next));
    // Swapping keeps the sent frame for the next comparison and reuses the old buffer without
    // copying.
    writer.last.swap(writer.next);
  }
}

// ---------------------------------------------------------------- test control

bool RoomsClient::TestDrop(int actor) {
  if (!inRoom_) return false;
  link_->SendRoom(rooms_wire::TestControl("drop", actor, 0));
  return true;
}

bool RoomsClient::TestDelay(int actor, int milliseconds) {
  if (!inRoom_) return false;
  link_->SendRoom(rooms_wire::TestControl("delay", actor, milliseconds));
  return true;
}

}  // namespace engine::net
