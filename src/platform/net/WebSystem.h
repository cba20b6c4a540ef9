#pragma once
// Web requests on libcurl's multi interface. The transfers advance when the system is polled at the
// start of every frame (curl runs no thread of ours; its resolver may use its own), so a request's
// handle turns done on the main thread and routines waiting for it resume later in the same frame.
//
// Only http and https addresses are fetched. Every request has a transfer time-out and a body cap;
// a request that breaks either is finished as failed with a log line.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/WebRequest.h"

namespace engine::net {

class WebSystem final : public engine::EngineSystem {
 public:
  WebSystem();
  ~WebSystem() override;
  WebSystem(const WebSystem&) = delete;
  WebSystem& operator=(const WebSystem&) = delete;

  const char* Name() const override { return "web"; }
  void PollInput(engine::Engine& engine) override;

  // The system of the running engine, or null (with no engine or none added).
  static WebSystem* Find();

  // A URL-encoded form POST; the answer is text.
  WebRequestHandle PostForm(const std::string& url, const WebForm& form, WebRequestLimits limits = {});
  // A plain GET; the body is kept as bytes (text or a picture).
  WebRequestHandle Get(const std::string& url, WebRequestLimits limits = {});
  // A POST of raw bytes (a file) with its content type; the answer is text.
  WebRequestHandle PostBytes(const std::string& url, const std::string& bytes, const std::string& contentType,
                             WebRequestLimits limits = {});
  // Either of the two with extra headers (form null: a GET).
  WebRequestHandle Send(const std::string& url, const WebForm* form, const WebHeaders& headers,
                        WebRequestLimits limits = {});

  // Advances every transfer now and finishes those that ended (PollInput does this each frame).
  void Poll();
  size_t InFlight() const { return transfers_.size(); }
  // Offline, every request fails at once and nothing leaves the machine (a replay played back must
  // neither post its score nor fetch anything).
  void SetOffline(bool offline) { offline_ = offline; }
  bool Offline() const { return offline_; }

 private:
  struct Transfer;
  WebRequestHandle Start(WebMethod method, const std::string& url, const std::string* formBody,
                         WebRequestLimits limits, const WebHeaders* headers = nullptr);
  void FinishTransfer(Transfer& transfer, int curlCode);
  static size_t WriteBody(char* data, size_t size, size_t count, void* user);

  void* multi_ = nullptr;  // CURLM*
  bool offline_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

// Through the running engine's web system; a request that cannot start (no engine, no system)
// comes back already failed, with a log line.
WebRequestHandle PostForm(const std::string& url, const WebForm& form, WebRequestLimits limits = {});
WebRequestHandle Get(const std::string& url, WebRequestLimits limits = {});
WebRequestHandle PostBytes(const std::string& url, const std::string& bytes, const std::string& contentType,
                           WebRequestLimits limits = {});
WebRequestHandle Send(const std::string& url, const WebForm* form, const WebHeaders& headers,
                      WebRequestLimits limits = {});
// A handle that is already finished as failed.
WebRequestHandle FailedRequest(WebMethod method, const std::string& url, std::string error);

}  // namespace engine::net
