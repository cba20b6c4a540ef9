#pragma once
// One web request in flight or finished, shared by the web system (which fills it) and whoever
// waits for it (a routine, a test). Everything is read on the main thread.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

enum class WebMethod { Get, PostForm };

// Extra request header lines ("Name: value"). They may carry credentials, so nothing logs them.
using WebHeaders = std::vector<std::string>;

// Caps of one request.
struct WebRequestLimits {
  double timeoutSeconds = 0;  // whole transfer; 0: the "net.timeout" setting (default 15 s)
  size_t maxBodyBytes = 0;    // 0: kTextBodyCap; a longer body fails the request
};

inline constexpr size_t kTextBodyCap = 256 * 1024;
inline constexpr double kDefaultTimeoutSeconds = 15;
inline constexpr const char* kSettingTimeout = "net.timeout";

class WebRequest {
 public:
  WebRequest(WebMethod method, std::string url) : method_(method), url_(std::move(url)) {}

  WebMethod Method() const { return method_; }
  const std::string& Url() const { return url_; }
  // Finished, one way or the other; never goes back.
  bool Done() const { return done_; }
  // Finished without an answer the game can use: transport error, time-out, refused address,
  // a body over the cap, or an HTTP status outside 200..299.
  bool Failed() const { return done_ && !error_.empty(); }
  bool Succeeded() const { return done_ && error_.empty(); }
  // The HTTP status once headers came (0 before, or without an answer).
  long Status() const { return status_; }
  // The body as received (bytes; text answers are read as UTF-8). Empty for a failed request
  // other than an HTTP error status, which keeps the server's body for the log.
  const std::string& Body() const { return body_; }
  // Why the request failed; empty on success.
  const std::string& Error() const { return error_; }

  // ---- filled in by the web system ----
  void Finish(long status, std::string body, std::string error);

 private:
  WebMethod method_;
  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string body_;
  std::string error_;
};

using WebRequestHandle = std::shared_ptr<WebRequest>;

}  // namespace engine::net
