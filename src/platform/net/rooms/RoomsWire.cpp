#include "platform/net/rooms/RoomsWire.h"

#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine::net::rooms_wire {

namespace {

// ---------------------------------------------------------------- reading msgpack values

const msgpack::object* Field(const msgpack::object& map, std::string_view key) {
  if (map.type != msgpack::type::MAP) return nullptr;
  for (uint32_t i = 0; i < map.via.map.size; ++i) {
    const msgpack::object_kv& kv = map.via.map.ptr[i];
    if (kv.key.type == msgpack::type::STR && std::string_view(kv.key.via.str.ptr, kv.key.via.str.size) == key)
      return &kv.val;
  }
  return nullptr;
}

bool ReadInt(const msgpack::object* value, int& out) {
  if (!value) return false;
  if (value->type == msgpack::type::POSITIVE_INTEGER && value->via.u64 <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
    out = static_cast<int>(value->via.u64);
    return true;
  }
  if (value->type == msgpack::type::NEGATIVE_INTEGER && value->via.i64 >= std::numeric_limits<int>::min()) {
    out = static_cast<int>(value->via.i64);
    return true;
  }
  return false;
}

bool ReadNumber(const msgpack::object* value, double& out) {
  if (!value) return false;
  switch (value->type) {
    case msgpack::type::POSITIVE_INTEGER: out = static_cast<double>(value->via.u64); return true;
    case msgpack::type::NEGATIVE_INTEGER: out = static_cast<double>(value->via.i64); return true;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: out = value->via.f64; return std::isfinite(out);
    default: return false;
  }
}

bool ReadText(const msgpack::object* value, std::string& out) {
  if (!value || value->type != msgpack::type::STR) return false;
  out.assign(value->via.str.ptr, value->via.str.size);
  return true;
}

bool ReadBool(const msgpack::object* value, bool& out) {
  if (!value || value->type != msgpack::type::BOOLEAN) return false;
  out = value->via.boolean;
  return true;
}

bool ReadBytes(const msgpack::object* value, std::vector<uint8_t>& out) {
  if (!value || value->type != msgpack::type::BIN) return false;
  const auto* data = reinterpret_cast<const uint8_t*>(value->via.bin.ptr);
  out.assign(data, data + value->via.bin.size);
  return true;
}

bool ReadArgument(const msgpack::object* value, CallArgument& out) {
  if (!value || value->type == msgpack::type::NIL) {
    out = std::monostate{};
    return true;
  }
  if (value->type == msgpack::type::STR) {
    out = std::string(value->via.str.ptr, value->via.str.size);
    return true;
  }
  std::vector<uint8_t> bytes;
  if (!ReadBytes(value, bytes)) return false;
  out = std::move(bytes);
  return true;
}

template <size_t N>
bool ReadVector(const msgpack::object* value, std::array<float, N>& out) {
  if (!value || value->type != msgpack::type::ARRAY || value->via.array.size != N) return false;
  for (size_t i = 0; i < N; ++i) {
    double number = 0;
    if (!ReadNumber(&value->via.array.ptr[i], number)) return false;
    out[i] = static_cast<float>(number);
  }
  return true;
}

bool ReadSeat(const msgpack::object* value, Seat& seat) {
  if (!value || !ReadText(Field(*value, "roomId"), seat.roomId) || !ReadText(Field(*value, "processId"), seat.processId) ||
      !ReadText(Field(*value, "sessionId"), seat.sessionId))
    return false;
  ReadText(Field(*value, "publicAddress"), seat.publicAddress);
  return true;
}

bool ReadPlayers(const msgpack::object* value, std::vector<RoomPlayer>& out) {
  if (!value || value->type != msgpack::type::ARRAY) return false;
  for (uint32_t i = 0; i < value->via.array.size; ++i) {
    RoomPlayer player;
    if (!ReadInt(Field(value->via.array.ptr[i], "actor"), player.actor)) return false;
    ReadText(Field(value->via.array.ptr[i], "name"), player.name);
    out.push_back(std::move(player));
  }
  return true;
}

bool ReadRooms(const msgpack::object* value, std::vector<RoomListEntry>& out) {
  if (!value || value->type != msgpack::type::ARRAY) return false;
  for (uint32_t i = 0; i < value->via.array.size; ++i) {
    const msgpack::object& item = value->via.array.ptr[i];
    RoomListEntry room;
    if (!ReadText(Field(item, "n"), room.name) || !ReadInt(Field(item, "p"), room.playerCount) ||
        !ReadInt(Field(item, "m"), room.maxPlayers) || !ReadBool(Field(item, "o"), room.open))
      return false;
    out.push_back(std::move(room));
  }
  return true;
}

// The fields each message needs; false when one is missing or of the wrong type.
bool ReadMessage(const msgpack::object& body, ServiceMessage& out) {
  const std::string& kind = out.kind;
  if (kind == "rooms") return ReadRooms(Field(body, "rooms"), out.rooms);
  if (kind == "seat") {
    ReadBool(Field(body, "created"), out.created);
    ReadText(Field(body, "at"), out.address);
    return ReadInt(Field(body, "req"), out.request) && ReadSeat(Field(body, "seat"), out.seat);
  }
  if (kind == "refused") {
    ReadInt(Field(body, "req"), out.request);
    ReadInt(Field(body, "v"), out.viewId);
    ReadText(Field(body, "reason"), out.reason);
    return ReadText(Field(body, "code"), out.errorCode);
  }
  if (kind == "pong") return ReadNumber(Field(body, "t"), out.time);
  if (kind == "joined") {
    return ReadInt(Field(body, "actor"), out.actor) && ReadText(Field(body, "name"), out.name) &&
           ReadInt(Field(body, "max"), out.maxPlayers) && ReadBool(Field(body, "open"), out.open) &&
           ReadInt(Field(body, "master"), out.master) && ReadPlayers(Field(body, "players"), out.players);
  }
  if (kind == "player+") {
    ReadText(Field(body, "name"), out.name);
    return ReadInt(Field(body, "actor"), out.actor);
  }
  if (kind == "player-") return ReadInt(Field(body, "actor"), out.actor) && ReadInt(Field(body, "master"), out.master);
  if (kind == "open") return ReadBool(Field(body, "open"), out.open);
  if (kind == "rpc") {
    return ReadInt(Field(body, "s"), out.sender) && ReadInt(Field(body, "v"), out.viewId) &&
           ReadText(Field(body, "m"), out.method) && ReadArgument(Field(body, "a"), out.argument);
  }
  if (kind == "inst") {
    return ReadInt(Field(body, "s"), out.sender) && ReadInt(Field(body, "v"), out.viewId) &&
           ReadText(Field(body, "t"), out.name) && ReadVector(Field(body, "p"), out.position) &&
           ReadVector(Field(body, "r"), out.rotation);
  }
  if (kind == "dest") return ReadInt(Field(body, "s"), out.sender) && ReadInt(Field(body, "v"), out.viewId);
  return true;  // a message this client does not know is the caller's to report
}

// ---------------------------------------------------------------- writing frames

class Frame {
 public:
  explicit Frame(std::string_view kind) : packer_(buffer_) {
    const char code = static_cast<char>(kRoomData);
    buffer_.write(&code, 1);
    packer_.pack(kind);
  }
  msgpack::packer<msgpack::sbuffer>& Pack() { return packer_; }
  void Key(std::string_view key) { packer_.pack(key); }
  void Bytes(const std::vector<uint8_t>& bytes) {
    packer_.pack_bin(static_cast<uint32_t>(bytes.size()));
    packer_.pack_bin_body(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
  }
  void Argument(const CallArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) packer_.pack(*text);
    else if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&argument)) Bytes(*bytes);
    else packer_.pack_nil();
  }
  std::string Done() const { return std::string(buffer_.data(), buffer_.size()); }

 private:
  msgpack::sbuffer buffer_;
  msgpack::packer<msgpack::sbuffer> packer_;
};

}  // namespace

std::optional<Seat> ParseSeatJson(std::string_view body, std::string& error) {
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "the matchmaker's answer is not JSON";
    return std::nullopt;
  }
  if (json.contains("error")) {
    error = json["error"].is_string() ? json["error"].get<std::string>() : "the matchmaker refused";
    return std::nullopt;
  }
  Seat seat;
  for (auto [key, into] : {std::pair{"roomId", &seat.roomId}, {"processId", &seat.processId}, {"sessionId", &seat.sessionId}}) {
    if (!json.contains(key) || !json[key].is_string()) {
      error = std::string("the matchmaker's answer has no ") + key;
      return std::nullopt;
    }
    *into = json[key].get<std::string>();
  }
  if (json.contains("publicAddress") && json["publicAddress"].is_string()) seat.publicAddress = json["publicAddress"];
  return seat;
}

std::string SeatTarget(const Seat& seat) {
  return "/" + seat.processId + "/" + seat.roomId + "?sessionId=" + seat.sessionId;
}

bool Decode(std::string_view frame, ServiceMessage& out, std::string& error) {
  if (frame.empty()) {
    error = "an empty frame";
    return false;
  }
  out.code = static_cast<uint8_t>(frame[0]);
  if (out.code != kRoomData && out.code != kRoomDataBytes) return true;
  try {
    size_t offset = 1;
    // Limits keep a hostile frame from asking for more than the frame itself holds.
    const msgpack::unpack_limit limits(4096, 4096, frame.size(), frame.size(), frame.size(), 16);
    msgpack::object_handle kind = msgpack::unpack(frame.data(), frame.size(), offset, nullptr, nullptr, limits);
    if (kind.get().type != msgpack::type::STR) {
      error = "a data frame without a message name";
      return false;
    }
    out.kind.assign(kind.get().via.str.ptr, kind.get().via.str.size);
    if (out.code == kRoomDataBytes) {
      if (out.kind != "str" || frame.size() - offset < 4) {
        error = "a bytes frame that is not a stream frame";
        return false;
      }
      const auto* raw = reinterpret_cast<const uint8_t*>(frame.data() + offset);
      const uint32_t view = (uint32_t{raw[0]} << 24) | (uint32_t{raw[1]} << 16) | (uint32_t{raw[2]} << 8) | raw[3];
      if (view > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
        error = "a stream frame with an impossible view id";
        return false;
      }
      out.viewId = static_cast<int>(view);
      // The service let the frame through only from the owner of the view, whose id names it.
      out.sender = out.viewId / kViewsPerActor;
      out.bytes.assign(raw + 4, raw + (frame.size() - offset));
      return true;
    }
    if (offset >= frame.size()) {
      error = "a \"" + out.kind + "\" frame without a body";
      return false;
    }
    msgpack::object_handle body = msgpack::unpack(frame.data(), frame.size(), offset, nullptr, nullptr, limits);
    if (!ReadMessage(body.get(), out)) {
      error = "a \"" + out.kind + "\" message with missing or wrong fields";
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    error = std::string("a malformed frame: ") + e.what();
    return false;
  }
}

std::string JoinConfirm() { return std::string(1, static_cast<char>(kJoinRoom)); }
std::string Leave() { return std::string(1, static_cast<char>(kLeaveRoom)); }

std::string Ping(double time) {
  Frame frame("ping");
  frame.Pack().pack_map(1);
  frame.Key("t");
  frame.Pack().pack(time);
  return frame.Done();
}

std::string LobbyRequest(std::string_view kind, int request, const std::string* roomName) {
  Frame frame(kind);
  frame.Pack().pack_map(roomName ? 2 : 1);
  frame.Key("req");
  frame.Pack().pack(request);
  if (roomName) {
    frame.Key("name");
    frame.Pack().pack(*roomName);
  }
  return frame.Done();
}

std::string Call(int viewId, std::string_view method, CallTarget target, const CallArgument& argument) {
  Frame frame("rpc");
  frame.Pack().pack_map(4);
  frame.Key("v");
  frame.Pack().pack(viewId);
  frame.Key("m");
  frame.Pack().pack(method);
  frame.Key("t");
  frame.Pack().pack(static_cast<int>(target));
  frame.Key("a");
  frame.Argument(argument);
  return frame.Done();
}

std::string Instantiate(int viewId, std::string_view templateName, const std::array<float, 3>& position,
                        const std::array<float, 4>& rotation) {
  Frame frame("inst");
  frame.Pack().pack_map(4);
  frame.Key("t");
  frame.Pack().pack(templateName);
  frame.Key("v");
  frame.Pack().pack(viewId);
  frame.Key("p");
  frame.Pack().pack_array(3);
  for (float x : position) frame.Pack().pack(static_cast<double>(x));
  frame.Key("r");
  frame.Pack().pack_array(4);
  for (float x : rotation) frame.Pack().pack(static_cast<double>(x));
  return frame.Done();
}

std::string Destroy(int viewId) {
  Frame frame("dest");
  frame.Pack().pack_map(1);
  frame.Key("v");
  frame.Pack().pack(viewId);
  return frame.Done();
}

std::string Stream(int viewId, const std::vector<uint8_t>& bytes) {
  std::string frame;
  frame.reserve(1 + 4 + 4 + bytes.size());
  frame.push_back(static_cast<char>(kRoomDataBytes));
  frame.append("\xa3str", 4);
  const auto view = static_cast<uint32_t>(viewId);
  for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<char>((view >> shift) & 0xff));
  frame.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return frame;
}

std::string SetOpen(bool open) {
  Frame frame("open");
  frame.Pack().pack_map(1);
  frame.Key("open");
  frame.Pack().pack(open);
  return frame.Done();
}

std::string TestControl(std::string_view op, int actor, int milliseconds) {
  Frame frame("test");
  frame.Pack().pack_map(3);
  frame.Key("op");
  frame.Pack().pack(op);
  frame.Key("actor");
  frame.Pack().pack(actor);
  frame.Key("ms");
  frame.Pack().pack(milliseconds);
  return frame.Done();
}

}  // namespace engine::net::rooms_wire
