/*
 * Runs HTTP transfers on one libcurl multi handle without blocking the frame. Get, PostForm,
 * PostBytes and Send all end in Start, which refuses bad requests at once or queues a Transfer and
 * hands back the shared request. Poll moves the transfers on, FinishTransfer turns libcurl's
 * result into a status, body and error, and only then are the libcurl handles freed. A caller gets
 * a non-null handle even when nothing could be sent, so failure is read from the request itself.
 * The free functions at the end forward to the running engine's system or return an already failed
 * request.
 */
#include "platform/net/WebSystem.h"

#include <curl/curl.h>

#include <cmath>
#include <cstdio>
#include <mutex>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/net/WebAddress.h"

namespace engine::net {

// Everything libcurl points at while a request runs. It lives on the heap behind a unique_ptr
// because libcurl keeps its address and that of errorText; growing transfers_ moves the pointers
// but not the object.
struct WebSystem::Transfer {
  WebRequestHandle request;
  CURL* easy = nullptr;
  std::string body;
  size_t cap = kTextBodyCap;
  double timeoutSeconds = kDefaultTimeoutSeconds;
  bool overCap = false;
  bool finished = false;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// libcurl's global set-up must come before other libcurl calls; call_once keeps a second WebSystem
// from repeating it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* MethodName(WebMethod method) { return method == WebMethod::Get ? "GET" : "POST"; }

// Addresses go to the log without their query: avatar addresses carry user ids.
std::string LoggedAddress(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// Falls back to the default when no engine runs or the setting is zero, negative, infinite or not
// a number.
double SettingTimeout() {
  double seconds = kDefaultTimeoutSeconds;
  if (engine::Engine* running = engine::Engine::TryGet()) {
    float configured = running->GetSettings().GetFloat(kSettingTimeout, static_cast<float>(kDefaultTimeoutSeconds));
    if (std::isfinite(configured) && configured > 0) {
      seconds = configured;
    } else {
      engine::Log::Warningf("setting %s = %g is not a positive number of seconds; using %g", kSettingTimeout,
                            static_cast<double>(configured), kDefaultTimeoutSeconds);
    }
  }
  return seconds;
}

}  // namespace

// multi_ may stay null; Start then fails each request that gets that far, and Poll returns at
// once.
WebSystem::WebSystem() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) engine::Log::Error("web: libcurl could not start; every request will fail");
}

// Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
// last. Unfinished requests are finished as failed, so whoever still holds one does not wait
// forever.
WebSystem::~WebSystem() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& transfer : transfers_) {
    if (multi) curl_multi_remove_handle(multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    transfer->request->Finish(0, {}, "the web system stopped");
  }
  transfers_.clear();
  if (multi) curl_multi_cleanup(multi);
}

WebSystem* WebSystem::Find() {
  engine::Engine* running = engine::Engine::TryGet();
  return running ? running->GetSystem<WebSystem>() : nullptr;
}

void WebSystem::PollInput(engine::Engine&) { Poll(); }

// The encoded body is a local, which is enough because Start has libcurl copy it before returning.
WebRequestHandle WebSystem::PostForm(const std::string& url, const WebForm& form, WebRequestLimits limits) {
  const std::string body = form.Encode();
  return Start(WebMethod::PostForm, url, &body, limits);
}

WebRequestHandle WebSystem::Get(const std::string& url, WebRequestLimits limits) {
  return Start(WebMethod::Get, url, nullptr, limits);
}

// The content type travels as an extra header, so this request follows no redirect. PostForm here
// only selects POST; the bytes go out unchanged.
WebRequestHandle WebSystem::PostBytes(const std::string& url, const std::string& bytes, const std::string& contentType,
                                      WebRequestLimits limits) {
  const WebHeaders headers{"Content-Type: " + contentType};
  return Start(WebMethod::PostForm, url, &bytes, limits, &headers);
}

WebRequestHandle WebSystem::Send(const std::string& url, const WebForm* form, const WebHeaders& headers,
                                 WebRequestLimits limits) {
  if (!form) return Start(WebMethod::Get, url, nullptr, limits, &headers);
  const std::string body = form->Encode();
  return Start(WebMethod::PostForm, url, &body, limits, &headers);
}

// formBody must not be null for a POST and is ignored for a GET. Refused requests come back
// already done, so a routine awaiting one carries on without suspending.
WebRequestHandle WebSystem::Start(WebMethod method, const std::string& url, const std::string* formBody,
                                  WebRequestLimits limits, const WebHeaders* headers) {
  if (offline_) {
    engine::Log::Infof("web: offline; %s %s not sent", MethodName(method), LoggedAddress(url).c_str());
    return FailedRequest(method, url, "offline");
  }
  if (!IsWebAddress(url)) {
    engine::Log::Warningf("web: %s refused: \"%s\" is not an http or https address", MethodName(method),
                          LoggedAddress(url).c_str());
    return FailedRequest(method, url, "not an http or https address");
  }
  // Without a multi handle no easy handle is made, so one test covers both failures.
  auto* multi = static_cast<CURLM*>(multi_);
  CURL* easy = multi ? curl_easy_init() : nullptr;
  if (!easy) {
    engine::Log::Errorf("web: %s %s could not start", MethodName(method), LoggedAddress(url).c_str());
    return FailedRequest(method, url, "libcurl could not start the transfer");
  }

  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::make_shared<WebRequest>(method, url);
  transfer->easy = easy;
  // A limit of 0 picks the default, as does a time-out of 0 or less.
  transfer->cap = limits.maxBodyBytes > 0 ? limits.maxBodyBytes : kTextBodyCap;
  transfer->timeoutSeconds = limits.timeoutSeconds > 0 ? limits.timeoutSeconds : SettingTimeout();

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // IsWebAddress sees only the first address; these two options hold libcurl itself, redirects
  // included, to the same protocols.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Rounded up because libcurl reads 0 as no time-out: 0.0004 s gives 0.4 ms, which a plain cast
  // would turn into 0 but ceil turns into 1.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(transfer->timeoutSeconds * 1000)));
  // Stops an answer whose stated length is over the cap; WriteBody counts the bytes for answers
  // that state none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->cap));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebSystem::WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "plimbury/0.1");
  if (headers)
    for (const std::string& line : *headers) transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  // A request with headers (a credential, say) follows no redirect, so they never reach another host.
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (method == WebMethod::PostForm) {
    // Copied by libcurl (bytes up to the size set first); sent as application/x-www-form-urlencoded
    // unless a Content-Type header says otherwise.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
    // The size set above lets a body hold zero bytes, which would otherwise end it early.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
  } else if (!transfer->headers) {
    // Picture hosts commonly answer with a redirect to a CDN; stay on http(s) and give up after a few.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  }

  // On failure the Transfer is not yet in transfers_, so its easy handle and header list must be
  // freed here.
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    curl_slist_free_all(transfer->headers);
    engine::Log::Errorf("web: %s %s could not be queued", MethodName(method), LoggedAddress(url).c_str());
    return FailedRequest(method, url, "libcurl could not queue the transfer");
  }
  // Taken before the move, which leaves transfer null.
  WebRequestHandle handle = transfer->request;
  transfers_.push_back(std::move(transfer));
  return handle;
}

// Finishing and freeing are two passes: removing an easy handle invalidates the message just read
// for it, so handles are freed only after the message queue is empty.
void WebSystem::Poll() {
  auto* multi = static_cast<CURLM*>(multi_);
  if (!multi || transfers_.empty()) return;
  int running = 0;
  // Does whatever work is ready and returns without waiting for the network.
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
    if (transfer) FinishTransfer(*transfer, static_cast<int>(message->data.result));
  }
  std::erase_if(transfers_, [multi](const std::unique_ptr<Transfer>& transfer) {
    if (!transfer->finished) return false;
    curl_multi_remove_handle(multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    return true;
  });
}

// Sets the request's outcome but frees nothing; the finished flag marks the transfer for Poll's
// second pass.
void WebSystem::FinishTransfer(Transfer& transfer, int curlCode) {
  transfer.finished = true;
  WebRequest& request = *transfer.request;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  const auto code = static_cast<CURLcode>(curlCode);
  std::string error;
  std::string body = std::move(transfer.body);
  // Tested first because WriteBody's refusal reaches here as a general write error, which would
  // hide the real reason.
  if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    error = "the answer is longer than " + std::to_string(transfer.cap) + " bytes";
    body.clear();
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", transfer.timeoutSeconds);
    error = std::string("no complete answer within ") + seconds + " s";
    body.clear();
  } else if (code != CURLE_OK) {
    // The error buffer has the more detailed text but can be empty, and then the code's general
    // description serves.
    error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    body.clear();
  } else if (status < 200 || status > 299) {
    // The body is kept here, unlike in the branches above, since the server's answer may explain
    // the status.
    error = "HTTP status " + std::to_string(status);
  }
  if (!error.empty())
    engine::Log::Warningf("web: %s %s failed: %s", MethodName(request.Method()), LoggedAddress(request.Url()).c_str(),
                          error.c_str());
  request.Finish(status, std::move(body), std::move(error));
}

// Called by libcurl during Poll, possibly many times for one answer. Returning fewer bytes than
// were offered makes libcurl abort the transfer.
size_t WebSystem::WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // A body of exactly the cap passes. With the default cap of 262144 bytes, 262000 held plus 144
  // is accepted, plus 145 is not.
  if (transfer->body.size() + bytes > transfer->cap) {
    transfer->overCap = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Status 0 and an empty body show that no answer came. The error must not be empty, or the request
// would count as succeeded.
WebRequestHandle FailedRequest(WebMethod method, const std::string& url, std::string error) {
  auto request = std::make_shared<WebRequest>(method, url);
  request->Finish(0, {}, std::move(error));
  return request;
}

WebRequestHandle PostForm(const std::string& url, const WebForm& form, WebRequestLimits limits) {
  if (WebSystem* web = WebSystem::Find()) return web->PostForm(url, form, limits);
  engine::Log::Errorf("web: no web system runs; POST %s not sent", LoggedAddress(url).c_str());
  return FailedRequest(WebMethod::PostForm, url, "no web system");
}

WebRequestHandle Get(const std::string& url, WebRequestLimits limits) {
  if (WebSystem* web = WebSystem::Find()) return web->Get(url, limits);
  engine::Log::Errorf("web: no web system runs; GET %s not sent", LoggedAddress(url).c_str());
  return FailedRequest(WebMethod::Get, url, "no web system");
}

WebRequestHandle PostBytes(const std::string& url, const std::string& bytes, const std::string& contentType,
                           WebRequestLimits limits) {
  if (WebSystem* web = WebSystem::Find()) return web->PostBytes(url, bytes, contentType, limits);
  engine::Log::Errorf("web: no web system runs; POST %s not sent", LoggedAddress(url).c_str());
  return FailedRequest(WebMethod::PostForm, url, "no web system");
}

WebRequestHandle Send(const std::string& url, const WebForm* form, const WebHeaders& headers, WebRequestLimits limits) {
  if (WebSystem* web = WebSystem::Find()) return web->Send(url, form, headers, limits);
  // Chosen as the member Send does: a form means POST, none means GET.
  const WebMethod method = form ? WebMethod::PostForm : WebMethod::Get;
  engine::Log::Errorf("web: no web system runs; %s %s not sent", MethodName(method), LoggedAddress(url).c_str());
  return FailedRequest(method, url, "no web system");
}

}  // namespace engine::net
