#pragma once
// The real geocoding stand-in (a launcher beside the tests runs it on Node.js) on a free loopback
// port, with its request log on standard output.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/ProgramRunner.h"
#include "support/ProgramBeside.h"

namespace plimbury_test {

class GeoServerProgram {
 public:
  // False (with the reason) when the stand-in is not there or did not start.
  bool Start(std::string& problem) {
    const std::string program = ProgramBeside("plimbury-geo");
    if (!std::filesystem::exists(program)) {
      problem = "plimbury-geo is not beside the tests (node was not found at configure time)";
      return false;
    }
    runner_ = std::make_unique<score_test::ProgramRunner>(program, std::vector<std::string>{"--port", "0", "--log-requests"});
    const std::string line = runner_->Started() ? runner_->ReadLine(10000) : std::string();
    const size_t colon = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
      problem = "the stand-in did not start: " + line + runner_->ErrorText();
      return false;
    }
    port_ = std::stoi(line.substr(colon + 1));
    return true;
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Port() const { return port_; }
  // The request lines logged so far. The stand-in logs a request before it answers, so a request
  // the game has its answer to is already in the pipe.
  std::vector<std::string> Requests() {
    for (std::string line = runner_->ReadLine(20); !line.empty(); line = runner_->ReadLine(20)) requests_.push_back(line);
    return requests_;
  }

 private:
  std::unique_ptr<score_test::ProgramRunner> runner_;  // killed when the test ends
  std::vector<std::string> requests_;
  int port_ = 0;
};

}  // namespace plimbury_test
