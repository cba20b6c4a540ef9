#include "score/ScoreServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "score/AvatarHosts.h"
#include "score/ConnectionWatch.h"
#include "score/BoardRoutes.h"
#include "score/FormFields.h"
#include "score/HttpConnections.h"
#include "score/HttpLimits.h"
#include "score/RateLimiter.h"
#include "score/ReplayRoutes.h"
#include "score/ScoreHandlers.h"
#include "score/SocialHandlers.h"
#include "score/SocialRoutes.h"
#include "score/PictureCodec.h"

namespace plimbury_score {

namespace {

using Clock = std::chrono::steady_clock;

// The library takes the type as a string: one made once, not per answer.
const std::string kTextType = "text/plain; charset=utf-8";
constexpr double kPlayerPostBurst = 10;
constexpr auto kIdleConnection = std::chrono::seconds(5);
constexpr size_t kRequestsPerConnection = 1000;

// When the request on this thread began; set before routing, read by the logger.
thread_local Clock::time_point requestStart;

void WriteToStderr(const std::string& line) {
  std::string out = line;
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace

struct ScoreServer::Impl {
  Impl(ScoreStore& store, SocialStore& social, ServerOptions given)
      : scores(store),
        options(WithLog(std::move(given))),
        limiter(options.rateLimit),
        handlers(store, options.fileGoals, options.today, options.log),
        socialHandlers(social, {options.tokenDays, options.nowSeconds, options.log}),
        watch({std::chrono::seconds(std::max(1, options.requestSeconds)), std::max(1, options.connectionsPerAddress),
               std::max(1, options.threads) + std::max(0, options.queueLimit)}),
        http({std::chrono::seconds(std::max(1, options.requestSeconds)), kIdleConnection, kRequestsPerConnection},
             options.threads, [this](int fd, KeepAliveServer::ConnectionState state) { Tell(fd, state); }) {
    handlers.SetDefaultGoals(options.defaultGoals);
    handlers.SetAvatarHosts(&options.avatarHosts);
    handlers.SetPostRate(options.playerPostRate, kPlayerPostBurst);
    handlers.SetVerifiedOnly(options.verifiedOnly);
    handlers.SetBoardCapacity(options.boardCapacity);
    if (!options.replays.folder.empty())
      verifier = std::make_unique<ReplayVerifier>(store, options.replays, options.log);
  }

  static ServerOptions WithLog(ServerOptions given) {
    if (!given.log) given.log = WriteToStderr;
    return given;
  }

  void Configure();
  void Tell(int fd, KeepAliveServer::ConnectionState state) {
    using State = KeepAliveServer::ConnectionState;
    if (state == State::taken || state == State::closing) watch.Serving(fd, state == State::taken);
    else watch.Idle(fd, state == State::idle);
  }
  // False (with the 429 answer set) when the client's address is over its rate.
  bool Admit(const httplib::Request& request, httplib::Response& response);
  void Log(const httplib::Request& request, const httplib::Response& response);

  ScoreStore& scores;
  ServerOptions options;
  RateLimiter limiter;
  ScoreHandlers handlers;
  SocialHandlers socialHandlers;
  ConnectionWatch watch;
  std::unique_ptr<ReplayVerifier> verifier;
  KeepAliveServer http;
  int boundPort = -1;
  int listeningSocket = -1;
  std::atomic<bool> stopped{false};
  std::atomic<bool> serving{false};
};

void ScoreServer::Impl::Configure() {
  // Pictures are the largest bodies; each path caps its own body below that.
  http.set_payload_max_length(kMaxUploadBytes);
  // The listening socket, kept to raise its backlog once it listens.
  http.set_socket_options([this](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listeningSocket = socket;
  });
  http.set_tcp_nodelay(true);

  http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (options.logRequests) requestStart = Clock::now();
    // Every path the server knows is short; a long one is refused before any pattern looks at it.
    if (request.path.size() > kMaxPathBytes) {
      response.status = 414;
      response.set_header("Connection", "close");
      if (IsGraphPath(request.path)) SetGraphError(response);
      else response.set_content("path too long", kTextType);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  AddSocialRoutes(http, socialHandlers,
                  {[this](const httplib::Request& request, httplib::Response& response) { return Admit(request, response); },
                   options.log});
  AddReplayRoutes(http, verifier.get(),
                  {[this](const httplib::Request& request, httplib::Response& response) { return Admit(request, response); },
                   options.log});

  AddBoardRoutes(http, scores, options.avatarHosts,
                 {[this](const httplib::Request& request, httplib::Response& response) { return Admit(request, response); },
                  options.log});

  http.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
    if (!Admit(request, response)) return;
    response.set_content("plimbury-score ok", kTextType);
  });

  // The body is taken through a reader: the library's own form parsing refuses forms over 8 KiB,
  // and a request is read to its end before any answer so the next one on the connection parses.
  // Each script is registered by its exact path: the library matches routes as regular
  // expressions, so a catch-all pattern would run over every path sent.
  const auto script = [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
    thread_local std::string body;
    body.clear();
    bool tooLarge = false;
    const auto keep = [&](const char* data, size_t length) {
      if (body.size() + length > kMaxBodyBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    };
    if (request.is_multipart_form_data()) {
      reader([](const httplib::MultipartFormData&) { return true; },
             [](const char*, size_t) { return true; });
      response.status = 415;
      response.set_content("form posts only", kTextType);
      return;
    }
    const bool read = reader(keep);
    if (tooLarge) {
      response.status = 413;
      response.set_header("Connection", "close");
      response.set_content("request too large", kTextType);
      return;
    }
    if (!read || !Admit(request, response)) return;
    if (!ScoreHandlers::IsScript(request.path)) {
      response.status = 404;
      response.set_content("no such script", kTextType);
      return;
    }
    thread_local Answer answer;
    try {
      // Fields come from the body only, never from the address.
      thread_local FormFields form;
      form.Read(body);
      handlers.Handle(request.path, form, answer);
    } catch (const std::exception& error) {
      options.log(std::string("error on ") + request.path + ": " + error.what());
      answer.status = 500;
      answer.body = "server error";
    }
    response.status = answer.status;
    response.set_content(answer.body, kTextType);
  };
  for (const std::string_view path : ScoreHandlers::Scripts()) {
    std::string pattern;
    for (const char c : path) {
      if (c == '.') pattern += '\\';
      pattern += c;
    }
    http.Post(pattern, script);
  }

  http.set_exception_handler([this](const httplib::Request& request, httplib::Response& response,
                                    std::exception_ptr) {
    options.log("unexpected failure on " + request.path);
    response.status = 500;
    if (IsGraphPath(request.path)) return SetGraphError(response);
    response.set_content("server error", kTextType);
  });

  http.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (!response.body.empty()) return;
    // The library refused the request itself (a head it cannot read, a body past the cap): what
    // follows on the connection is not a request, so the answer closes it and says so.
    const int status = response.status;
    if (status == 400 || status == 413 || status == 414 || status == 431) response.set_header("Connection", "close");
    if (IsGraphPath(request.path)) return SetGraphError(response);
    const char* text = status == 413 ? "request too large" : status == 404 ? "not found" : "refused";
    response.set_content(text, kTextType);
  });

  http.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    Log(request, response);
  });
}

bool ScoreServer::Impl::Admit(const httplib::Request& request, httplib::Response& response) {
  if (limiter.Unlimited()) return true;
  const std::string forwarded =
      options.trustedProxy.empty() ? std::string{} : request.get_header_value("X-Forwarded-For");
  if (limiter.Allow(ClientKey(request.remote_addr, forwarded, options.trustedProxy), Clock::now())) return true;
  response.status = 429;
  response.set_content("too many requests", kTextType);
  return false;
}

void ScoreServer::Impl::Log(const httplib::Request& request, const httplib::Response& response) {
  // An answer that says close (a refused request whose rest is unread, or the client asked) ends
  // the connection: the client was told, and nothing after it is read as a request.
  const auto connection = response.headers.find("Connection");
  if (connection != response.headers.end() && connection->second == "close") KeepAliveServer::CloseAfterThisAnswer();
  if (!options.logRequests) return;
  // Method, path and status only: the form carries player identifiers that stay out of logs.
  double ms = 0;
  if (requestStart != Clock::time_point{}) {
    ms = std::chrono::duration<double, std::milli>(Clock::now() - requestStart).count();
    requestStart = Clock::time_point{};
  }
  char line[320];
  const std::string_view path = request.path.size() > 200 ? std::string_view(request.path).substr(0, 200)
                                                          : std::string_view(request.path);
  std::snprintf(line, sizeof line, "%.10s %.*s %d %.1f ms", request.method.c_str(),
                static_cast<int>(path.size()), path.data(), response.status, ms);
  for (char* c = line; *c; ++c) {
    if (static_cast<unsigned char>(*c) < 0x20) *c = '?';
  }
  options.log(line);
}

ScoreServer::ScoreServer(ScoreStore& scores, SocialStore& social, ServerOptions options)
    : impl_(std::make_unique<Impl>(scores, social, std::move(options))) {
  impl_->Configure();
}

ScoreServer::~ScoreServer() { Stop(); }

BoardCacheStats ScoreServer::BoardStats() const { return impl_->handlers.BoardStats(); }

int ScoreServer::Bind() {
  ServerOptions& options = impl_->options;
  const int port = options.port == 0 ? impl_->http.bind_to_any_port(options.listenAddress)
                   : impl_->http.bind_to_port(options.listenAddress, options.port) ? options.port
                                                                                   : -1;
  if (port < 0) return port;
  impl_->boundPort = port;
  // The library listens with a queue of 5, so a burst of connects waits for SYN retries: a second
  // listen() on the same socket raises it to what the system allows.
  if (impl_->listeningSocket >= 0) ::listen(impl_->listeningSocket, SystemListenBacklog());
  // Pictures are ours unless the operator names other hosts; the port is known only now.
  if (options.avatarHosts.empty()) {
    std::string base = options.publicBase;
    if (base.empty()) {
      const bool v6 = options.listenAddress.find(':') != std::string::npos;
      base = "http://" + (v6 ? "[" + options.listenAddress + "]" : options.listenAddress) + ":" + std::to_string(port);
    }
    std::string error;
    if (!ParseAvatarHosts(base, options.avatarHosts, error)) options.log("avatar hosts: " + error);
  }
  return port;
}

bool ScoreServer::Run() {
  impl_->serving = true;
  if (impl_->boundPort > 0) impl_->watch.Start(impl_->boundPort);
  const bool served = impl_->stopped ? true : impl_->http.listen_after_bind();
  impl_->watch.Stop();
  impl_->serving = false;
  return served;
}

void ScoreServer::Stop() {
  impl_->stopped = true;
  // A stop that lands while Run() is entering the accept loop would be missed: repeat it until
  // Run() has returned.
  while (true) {
    impl_->http.stop();
    if (!impl_->serving) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace plimbury_score
