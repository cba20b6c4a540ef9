#pragma once
// A small web server on a free loopback port for the web and score tests, with a record of what it
// was sent. Handlers run on the server's threads; a handler can hold its answer until Release().
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace plimbury_test {

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
};

class TestHttpServer {
 public:
  TestHttpServer() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no free loopback port for the test server");
    server_.set_logger([this](const httplib::Request& request, const httplib::Response&) {
      std::lock_guard<std::mutex> lock(mutex_);
      recorded_.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
    });
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~TestHttpServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  httplib::Server& Server() { return server_; }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The base address the game's server links are made from.
  std::string Base() const { return Url("/"); }

  std::vector<RecordedRequest> Recorded() {
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
  }
  std::vector<RecordedRequest> RecordedAt(const std::string& path) {
    std::vector<RecordedRequest> found;
    for (RecordedRequest& request : Recorded())
      if (request.path == path) found.push_back(std::move(request));
    return found;
  }

  // For handlers that stall: waits until Release() or the server stops (at most maxSeconds).
  void HoldUntilReleased(double maxSeconds = 10) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++holding_;
    released_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return isReleased_; });
    --holding_;
  }
  // Handlers waiting in HoldUntilReleased now.
  int Holding() {
    std::lock_guard<std::mutex> lock(mutex_);
    return holding_;
  }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      isReleased_ = true;
    }
    released_.notify_all();
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
  int holding_ = 0;
  std::vector<RecordedRequest> recorded_;
};

}  // namespace plimbury_test
