#pragma once
// Tests hear the engine's log. Every test program runs with one sink (installed by TestMain.cpp)
// that prints each line, hands it to the LogCapture scopes alive at the time, and fails the running
// test on an error line that no ExpectErrors scope declares.
//
//   plimbury_test::ExpectErrors expected{"has no receiver for"};   // this error is part of the test
//   plimbury_test::LogCapture log;                                 // read what was logged
//   EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is gone"));
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace plimbury_test {

struct LogLine {
  engine::LogLevel level;
  std::string text;
};

// Records every line logged while it lives. It declares nothing: an error line it records still
// fails the test unless an ExpectErrors scope covers it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Lines(engine::LogLevel level) const;
  // True when a line (of any level, or of the given level) contains the text.
  bool Contains(std::string_view part) const;
  bool Contains(engine::LogLevel level, std::string_view part) const;
  size_t Count(engine::LogLevel level) const;
  void Clear();

 private:
  friend struct LogHubAccess;
  void Record(engine::LogLevel level, std::string_view line);
  std::vector<LogLine> lines_;
};

// Declares the error lines a test expects: while it lives, an error line that contains one of the
// texts is accepted. When it ends, each text that no error line contained fails the test, so a
// declaration cannot outlive the fault it was written for.
class ExpectErrors {
 public:
  ExpectErrors(std::initializer_list<std::string_view> parts);
  explicit ExpectErrors(std::string_view part) : ExpectErrors({part}) {}
  ~ExpectErrors();
  ExpectErrors(const ExpectErrors&) = delete;
  ExpectErrors& operator=(const ExpectErrors&) = delete;

  // How many error lines contained the i-th text so far.
  int Seen(size_t index) const;

 private:
  friend struct LogHubAccess;
  bool Accept(std::string_view line);
  std::vector<std::string> parts_;
  std::vector<int> seen_;
};

// Installs the sink that prints lines and fails tests on undeclared error lines (TestMain does this).
void InstallTestLog();

}  // namespace plimbury_test
