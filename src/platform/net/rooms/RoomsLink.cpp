/*
 * Runs the rooms connection on a thread of its own. An HTTP request obtains a lobby seat, a
 * WebSocket takes it, and a seat message from the lobby leads to a second WebSocket for the room.
 * Once the room reports the join, the lobby socket is closed; leaving the room requests a new
 * lobby seat. The public methods post their work to the link's io_context, so the running
 * connection state is used on that thread alone and needs no lock. Messages the link does not
 * handle itself, and its own events with kinds starting with '#', go to one sink, called on that
 * thread.
 */
#include "platform/net/rooms/RoomsLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(5);
// The service pings every few seconds; a socket that hears nothing for this long is taken as lost.
constexpr auto kIdleTimeout = std::chrono::seconds(12);
constexpr auto kPingEvery = std::chrono::seconds(1);
// 66560 bytes. A longer incoming message fails the WebSocket read, which ends that connection
// rather than skipping the message.
constexpr size_t kMaxFrameBytes = 64 * 1024 + 1024;
constexpr size_t kMaxAnswerBytes = 64 * 1024;

// Monotonic, so a change of the system time cannot distort a ping. A value is useful only against
// another from this clock.
double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Fields other than kind and reason keep their defaults, so the caller adds what else an event
// needs, such as request or time.
rooms_wire::ServiceMessage LinkEvent(std::string kind, std::string reason = {}) {
  rooms_wire::ServiceMessage event;
  event.kind = std::move(kind);
  event.reason = std::move(reason);
  return event;
}

// "host:port" into its parts; the fallback when the text has none.
void SplitAddress(const std::string& address, std::string& host, int& port) {
  // The last colon separates the parts: "lobby:7000" gives "lobby" and 7000. Both outputs are
  // written after the port passes its checks, so "lobby:70000", or text without a colon, leaves
  // the caller's values in place.
  const size_t colon = address.rfind(':');
  if (address.empty() || colon == std::string::npos) return;
  // stoi throws on text that is not a number and on overflow; swallowing that keeps the fallback.
  try {
    const int parsed = std::stoi(address.substr(colon + 1));
    if (parsed <= 0 || parsed > 65535) return;
    host = address.substr(0, colon);
    port = parsed;
  } catch (const std::exception&) {
  }
}

}  // namespace

// The link's sockets are members of its state, so they live in a named namespace of this file.
namespace rooms_link {

// ---------------------------------------------------------------- one WebSocket

class Socket : public std::enable_shared_from_this<Socket> {
 public:
  using OnFrame = std::function<void(std::string_view)>;
  using OnEnd = std::function<void(const std::string&)>;

  Socket(asio::io_context& io, OnFrame onFrame, OnEnd onEnd)
      : resolver_(io), ws_(io), onFrame_(std::move(onFrame)), onEnd_(std::move(onEnd)) {}

  // Lookup, connect and handshake run as a chain, and a failure at any step goes to End. Each
  // handler holds self, so the socket outlives its owner's pointer until the pending operation
  // finishes. A shared_ptr must therefore own the socket before this is called.
  void Open(const std::string& host, int port, const std::string& target) {
    auto self = shared_from_this();
    resolver_.async_resolve(host, std::to_string(port), [self, host, target](beast::error_code ec, tcp::resolver::results_type found) {
      if (ec) return self->End("cannot resolve " + host + ": " + ec.message());
      beast::get_lowest_layer(self->ws_).expires_after(kConnectTimeout);
      beast::get_lowest_layer(self->ws_).async_connect(found, [self, host, target](beast::error_code ec2, const tcp::endpoint& at) {
        if (ec2) return self->End("cannot reach the rooms service: " + ec2.message());
        // From here the WebSocket layer keeps its own timeouts; the TCP stream's connect limit
        // would otherwise still be running and cut the connection.
        beast::get_lowest_layer(self->ws_).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kConnectTimeout;
        timeouts.idle_timeout = kIdleTimeout;
        // With no keep-alive pings from the WebSocket layer, a silent service runs into the idle
        // timeout.
        timeouts.keep_alive_pings = false;
        self->ws_.set_option(timeouts);
        self->ws_.read_message_max(kMaxFrameBytes);
        self->ws_.binary(true);
        self->ws_.async_handshake(host + ":" + std::to_string(at.port()), target, [self](beast::error_code ec3) {
          if (ec3) return self->End("the rooms service refused the socket: " + ec3.message());
          self->open_ = true;
          self->Read();
          // Starts on the frames queued while the socket was still connecting.
          self->Flush();
        });
      });
    });
  }

  void Send(std::string frame) {
    if (ended_) return;
    queue_.push_back(std::move(frame));
    // A frame stays at the front of the queue while it is being written, so a size of 1 means no
    // write is under way. Otherwise the write handler, or the finished handshake, picks the frame
    // up.
    if (open_ && queue_.size() == 1) Flush();
  }

  // A close the client asked for: no end notice follows.
  void Close() {
    if (ended_) return;
    // Set first, so that operations failing because of the close find it in End and give no
    // notice. It also stops later sends and the delivery of frames still arriving.
    ended_ = true;
    // Before the handshake there is no WebSocket to close politely: the connection attempt is
    // aborted and queued frames are not sent.
    if (!open_) {
      beast::error_code ignored;
      beast::get_lowest_layer(ws_).socket().close(ignored);
      resolver_.cancel();
      return;
    }
    auto self = shared_from_this();
    if (!writing_) {
      ws_.async_close(websocket::close_code::normal, [self](beast::error_code) {});
    } else {
      // A leave frame sent just before Close is usually still being written. The close waits until
      // the queue is empty, so the leave goes out first.
      closeAfterWrites_ = true;
    }
  }

  // Tears the socket down at once (the link is shutting down).
  void Kill() {
    ended_ = true;
    resolver_.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

 private:
  void Read() {
    auto self = shared_from_this();
    ws_.async_read(buffer_, [self](beast::error_code ec, size_t) {
      if (ec) {
        std::string reason = ec == websocket::error::closed ? "the rooms service closed the connection" : ec.message();
        if (ec == websocket::error::closed && self->ws_.reason().code != websocket::close_code::normal)
          reason += " (code " + std::to_string(self->ws_.reason().code) + ")";
        return self->End(reason);
      }
      const auto data = self->buffer_.cdata();
      // The view points into buffer_, so the handler must use or copy the data before consume
      // releases it. The handler may also drop the link's pointer to this socket; self keeps it
      // alive for the lines below.
      if (!self->ended_) self->onFrame_(std::string_view(static_cast<const char*>(data.data()), data.size()));
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  void Flush() {
    if (writing_ || queue_.empty() || !open_) return;
    writing_ = true;
    auto self = shared_from_this();
    // The stream allows one write at a time. The buffer refers to the string at the front of the
    // queue, which push_back on a deque does not move, so it may be popped only on completion.
    ws_.async_write(asio::buffer(queue_.front()), [self](beast::error_code ec, size_t) {
      self->writing_ = false;
      self->queue_.pop_front();
      if (ec) return self->End("sending to the rooms service failed: " + ec.message());
      if (!self->queue_.empty()) return self->Flush();
      if (self->closeAfterWrites_) {
        self->closeAfterWrites_ = false;
        self->ws_.async_close(websocket::close_code::normal, [self](beast::error_code) {});
      }
    });
  }

  void End(const std::string& reason) {
    // Read and write can both fail for the same broken connection; the flag lets onEnd_ run at
    // most once, and not at all after Close or Kill.
    if (ended_) return;
    ended_ = true;
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    onEnd_(reason);
  }

  tcp::resolver resolver_;
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  OnFrame onFrame_;
  OnEnd onEnd_;
  bool open_ = false, writing_ = false, ended_ = false, closeAfterWrites_ = false;
};

// ---------------------------------------------------------------- the matchmaker's seat

struct SeatRequest : std::enable_shared_from_this<SeatRequest> {
  using Done = std::function<void(std::optional<rooms_wire::Seat>, const std::string& error)>;
  SeatRequest(asio::io_context& io, Done done) : resolver(io), stream(io), done(std::move(done)) {}

  void Start(const std::string& host, int port, const std::string& target, std::string body) {
    request = {http::verb::post, target, 11};
    request.set(http::field::host, host + ":" + std::to_string(port));
    request.set(http::field::content_type, "application/json");
    request.body() = std::move(body);
    request.prepare_payload();
    parser.body_limit(kMaxAnswerBytes);
    auto self = shared_from_this();
    resolver.async_resolve(host, std::to_string(port), [self](beast::error_code ec, tcp::resolver::results_type found) {
      if (ec) return self->Fail("cannot resolve the rooms service: " + ec.message());
      // Set once and not renewed, so the five seconds cover connecting, sending and reading the
      // answer together. The name lookup is outside them.
      self->stream.expires_after(kConnectTimeout);
      self->stream.async_connect(found, [self](beast::error_code ec2, const tcp::endpoint&) {
        if (ec2) return self->Fail("cannot reach the rooms service: " + ec2.message());
        http::async_write(self->stream, self->request, [self](beast::error_code ec3, size_t) {
          if (ec3) return self->Fail("the seat request failed: " + ec3.message());
          http::async_read(self->stream, self->buffer, self->parser, [self](beast::error_code ec4, size_t) {
            if (ec4) return self->Fail("the seat answer failed: " + ec4.message());
            beast::error_code ignored;
            self->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            std::string error;
            std::optional<rooms_wire::Seat> seat = rooms_wire::ParseSeatJson(self->parser.get().body(), error);
            // A seat counts only with status 200. If a 503 body still parses as a seat and gives
            // no error text, the seat is dropped and the error becomes "HTTP 503".
            if (seat && self->parser.get().result() != http::status::ok) seat.reset();
            if (!seat && error.empty()) error = "HTTP " + std::to_string(self->parser.get().result_int());
            self->Finish(std::move(seat), error);
          });
        });
      });
    });
  }

  void Fail(const std::string& error) { Finish(std::nullopt, error); }
  void Finish(std::optional<rooms_wire::Seat> seat, const std::string& error) {
    if (!done) return;
    // Moved out before the call, so the callback runs at most once and may release this request
    // while it runs.
    Done call = std::move(done);
    done = nullptr;
    call(std::move(seat), error);
  }
  void Cancel() {
    // Cleared first: the aborted operations still complete with an error, and Finish then has
    // nobody to tell.
    done = nullptr;
    resolver.cancel();
    beast::error_code ignored;
    stream.socket().close(ignored);
  }

  tcp::resolver resolver;
  beast::tcp_stream stream;
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  http::response_parser<http::string_body> parser;
  Done done;
};

}  // namespace rooms_link

using rooms_link::SeatRequest;
using rooms_link::Socket;

// ---------------------------------------------------------------- the link's state, on its thread

struct RoomsLink::State {
  // The thread starts in the body, when the members it uses are all constructed. The work guard
  // keeps io.run() from returning while no socket is open.
  explicit State(Sink s) : sink(std::move(s)), work(asio::make_work_guard(io)), pingTimer(io) {
    thread = std::thread([this] { io.run(); });
  }

  void Emit(rooms_wire::ServiceMessage&& message) { sink(std::move(message)); }

  void Connect(std::string h, int p, std::string v, std::string name) {
    // Drops an earlier connection without a "#lost" event for it.
    ShutSockets();
    host = std::move(h);
    port = p;
    version = std::move(v);
    player = std::move(name);
    wanted = true;
    EnterLobby();
    StartPings();
  }

  void EnterLobby() {
    const nlohmann::json body = {{"version", version}, {"player", player}};
    seatRequest = std::make_shared<SeatRequest>(io, [this](std::optional<rooms_wire::Seat> seat, const std::string& error) {
      seatRequest.reset();
      if (!seat) return Lost("no lobby seat: " + error);
      // The socket's handlers run later from io.run(), so lobby is assigned before either callback
      // can use it.
      lobby = OpenSocket(*seat, "", [this](std::string_view frame) { OnLobbyFrame(frame); },
                         [this](const std::string& reason) { if (lobby) Lost("the lobby connection ended: " + reason); });
    });
    seatRequest->Start(host, port, "/matchmake/joinOrCreate/lobby", body.dump());
  }

  std::shared_ptr<Socket> OpenSocket(const rooms_wire::Seat& seat, const std::string& at, Socket::OnFrame onFrame,
                                     Socket::OnEnd onEnd) {
    std::string socketHost = host;
    int socketPort = port;
    // Later calls win: the seat's public address, then the address passed in, then the host and
    // port given to Connect.
    SplitAddress(at, socketHost, socketPort);
    SplitAddress(seat.publicAddress, socketHost, socketPort);
    auto socket = std::make_shared<Socket>(io, std::move(onFrame), std::move(onEnd));
    socket->Open(socketHost, socketPort, rooms_wire::SeatTarget(seat));
    return socket;
  }

  bool DecodeInto(std::string_view frame, rooms_wire::ServiceMessage& message) {
    std::string error;
    if (rooms_wire::Decode(frame, message, error)) return true;
    // A frame that cannot be decoded is reported and skipped; the connection stays open.
    Emit(LinkEvent("#bad-frame", error));
    return false;
  }

  void OnLobbyFrame(std::string_view frame) {
    rooms_wire::ServiceMessage message;
    if (!DecodeInto(frame, message)) return;
    if (message.code == rooms_wire::kJoinRoom) {
      lobby->Send(rooms_wire::JoinConfirm());
      return;
    }
    if (message.code == rooms_wire::kError) return Lost("the lobby refused the seat");
    if (message.code != rooms_wire::kRoomData) return;
    // The first room list marks the lobby as entered. "#lobby" goes out ahead of that list, which
    // is itself emitted further down, and SendLobby drops frames until this flag is set.
    if (message.kind == "rooms" && !lobbyReported) {
      lobbyReported = true;
      Emit(LinkEvent("#lobby"));
    }
    if (message.kind == "seat") {
      // Kill gives no end notice, so a replaced attempt cannot report "#seat-failed" under the new
      // request's number.
      if (room) room->Kill();
      // Kept until the room socket answers: created is copied into "#joined" and the request
      // number into "#seat-failed".
      created = message.created;
      roomRequest = message.request;
      room = OpenSocket(message.seat, message.address, [this](std::string_view f) { OnRoomFrame(f); },
                        [this](const std::string& reason) { OnRoomEnd(reason); });
      return;
    }
    if (message.kind == "pong") return OnPong(message);
    Emit(std::move(message));
  }

  void OnRoomFrame(std::string_view frame) {
    rooms_wire::ServiceMessage message;
    if (!DecodeInto(frame, message)) return;
    if (message.code == rooms_wire::kJoinRoom) {
      room->Send(rooms_wire::JoinConfirm());
      return;
    }
    if (message.code != rooms_wire::kRoomData && message.code != rooms_wire::kRoomDataBytes) return;
    if (message.kind == "pong") return OnPong(message);
    if (message.kind == "joined") {
      // From now on the end of this socket means the whole connection is lost, not that a seat
      // failed.
      roomJoined = true;
      message.kind = "#joined";
      message.created = created;
      // In a room the player is out of the lobby.
      if (lobby) {
        lobby->Send(rooms_wire::Leave());
        lobby->Close();
        lobby.reset();
        lobbyReported = false;
      }
    }
    Emit(std::move(message));
  }

  void OnRoomEnd(const std::string& reason) {
    room.reset();
    if (roomJoined) return Lost(reason);
    // The seat could not be taken: the player is still in the lobby.
    auto failed = LinkEvent("#seat-failed", reason);
    failed.request = roomRequest;
    Emit(std::move(failed));
  }

  void LeaveRoom() {
    if (!room) return;
    room->Send(rooms_wire::Leave());
    // Close suppresses the end notice, so leaving yields "#left" and not "#lost".
    room->Close();
    room.reset();
    roomJoined = false;
    Emit(LinkEvent("#left"));
    // The lobby socket was closed on joining, so going back takes a fresh seat request with the
    // stored version and player.
    if (wanted) EnterLobby();
  }

  void OnPong(const rooms_wire::ServiceMessage& message) {
    auto ping = LinkEvent("#ping");
    // message.time is read as the clock value the ping was sent with: 5000 sent and 5042 now gives
    // 42 ms.
    ping.time = NowMs() - message.time;
    Emit(std::move(ping));
  }

  void StartPings() {
    // Setting a new expiry cancels a wait still pending, so repeated calls do not add up to
    // several ping loops.
    pingTimer.expires_after(kPingEvery);
    pingTimer.async_wait([this](beast::error_code ec) {
      if (ec || !wanted) return;
      const std::string frame = rooms_wire::Ping(NowMs());
      // Between lobby and room neither may be ready; that turn sends nothing, but the timer is set
      // again.
      if (room && roomJoined) room->Send(frame);
      else if (lobby && lobbyReported) lobby->Send(frame);
      StartPings();
    });
  }

  void Lost(const std::string& reason) {
    // One loss can be noticed in several places; clearing wanted means one "#lost" for each
    // Connect.
    if (!wanted) return;
    wanted = false;
    // The socket that reported the loss has already ended, so the leave and close have no effect
    // on it; they matter for the other one.
    ShutSockets();
    Emit(LinkEvent("#lost", reason));
  }

  void Disconnect() {
    // Without a wanted connection, as after a loss or an earlier Disconnect, no event is sent.
    const bool was = wanted;
    wanted = false;
    ShutSockets();
    if (was) Emit(LinkEvent("#lost", kDisconnectedByPlayer));
  }

  void ShutSockets() {
    pingTimer.cancel();
    if (seatRequest) seatRequest->Cancel();
    seatRequest.reset();
    if (lobby) {
      // The leave must come before Close, since Send ignores frames afterwards.
      lobby->Send(rooms_wire::Leave());
      lobby->Close();
    }
    if (room) {
      room->Send(rooms_wire::Leave());
      room->Close();
    }
    lobby.reset();
    room.reset();
    lobbyReported = roomJoined = false;
  }

  void KillAll() {
    // Shutdown without leave frames or events: pending operations are aborted so that io.run() can
    // finish.
    wanted = false;
    pingTimer.cancel();
    if (seatRequest) seatRequest->Cancel();
    if (lobby) lobby->Kill();
    if (room) room->Kill();
    seatRequest.reset();
    lobby.reset();
    room.reset();
  }

  Sink sink;
  // Declared ahead of the guard, timer and sockets, which are built on it and must be destroyed
  // before it.
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work;
  asio::steady_timer pingTimer;
  std::thread thread;
  std::string host, version, player;
  int port = 0;
  bool wanted = false, lobbyReported = false, roomJoined = false, created = false;
  int roomRequest = 0;
  std::shared_ptr<SeatRequest> seatRequest;
  std::shared_ptr<Socket> lobby, room;
};

RoomsLink::RoomsLink(Sink sink) : state_(std::make_unique<State>(std::move(sink))) {}

RoomsLink::~RoomsLink() {
  State* state = state_.get();
  // The order matters: the posted kill aborts the open sockets, releasing the guard lets run()
  // return once its handlers are done, and join then waits for that. The raw state pointers in
  // posted work stay valid because state_ is destroyed after the join.
  asio::post(state->io, [state] { state->KillAll(); });
  state->work.reset();
  state->thread.join();
}

void RoomsLink::Connect(std::string host, int port, std::string version, std::string player) {
  State* state = state_.get();
  asio::post(state->io, [state, host = std::move(host), port, version = std::move(version), player = std::move(player)]() mutable {
    state->Connect(std::move(host), port, std::move(version), std::move(player));
  });
}

void RoomsLink::Disconnect() {
  State* state = state_.get();
  asio::post(state->io, [state] { state->Disconnect(); });
}

void RoomsLink::SendLobby(std::string frame) {
  State* state = state_.get();
  asio::post(state->io, [state, frame = std::move(frame)]() mutable {
    // Checked when the posted work runs, not when the caller asked, so a frame is dropped if the
    // lobby has gone in between.
    if (state->lobby && state->lobbyReported) state->lobby->Send(std::move(frame));
  });
}

void RoomsLink::SendRoom(std::string frame) {
  State* state = state_.get();
  asio::post(state->io, [state, frame = std::move(frame)]() mutable {
    // Frames posted before the room has confirmed the join, or after it ended, are dropped without
    // an event.
    if (state->room && state->roomJoined) state->room->Send(std::move(frame));
  });
}

void RoomsLink::LeaveRoom() {
  State* state = state_.get();
  asio::post(state->io, [state] { state->LeaveRoom(); });
}

}  // namespace engine::net
