/*
 * Routes engine log lines to the live captures and error declarations, prints them, and fails the
 * running test on an undeclared error. PrintAndCheck is the sink; it calls LogHubAccess, which
 * walks the scopes registered in one shared hub. Scopes add themselves on construction and remove
 * themselves on destruction, and the hub's mutex also guards the lines and counts they hold.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace plimbury_test {

// The captures and declarations alive now. Lines may come from worker threads (web requests), so
// every access holds the lock. Never destroyed: engine objects may log during static destruction.
struct LogHub {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::vector<ExpectErrors*> expected;
};

namespace {
LogHub& TheLogHub() {
  static LogHub* hub = new LogHub;
  return *hub;
}
}  // namespace

// The friend through which the sink reaches the private Record and Accept. It holds the lock while
// calling them, so neither may lock again: std::mutex is not recursive.
struct LogHubAccess {
  // True when the line is an error that no declaration accepts.
  static bool Deliver(engine::LogLevel level, std::string_view line) {
    LogHub& hub = TheLogHub();
    std::lock_guard lock(hub.mutex);
    for (LogCapture* capture : hub.captures) capture->Record(level, line);
    if (level != engine::LogLevel::Error) return false;
    bool accepted = false;
    // Accept stands first so it runs for each scope; with the operands swapped, || would skip the
    // later scopes once one had accepted, and their texts would look as if they never came.
    for (ExpectErrors* declared : hub.expected) accepted = declared->Accept(line) || accepted;
    return !accepted;
  }
};

namespace {
void PrintAndCheck(engine::LogLevel level, std::string_view line) {
  // Deliver has released the lock by the time it returns, so printing and ADD_FAILURE run without
  // it.
  const bool unexpected = LogHubAccess::Deliver(level, line);
  const char* prefix = level == engine::LogLevel::Info ? "" : level == engine::LogLevel::Warning ? "warning: " : "error: ";
  std::fprintf(level == engine::LogLevel::Info ? stdout : stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()),
               line.data());
  if (unexpected)
    ADD_FAILURE() << "the code under test logged an error that the test does not declare (ExpectErrors): " << line;
}
}  // namespace

void InstallTestLog() { engine::Log::SetSink(PrintAndCheck); }

LogCapture::LogCapture() {
  LogHub& hub = TheLogHub();
  std::lock_guard lock(hub.mutex);
  hub.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogHub& hub = TheLogHub();
  std::lock_guard lock(hub.mutex);
  std::erase(hub.captures, this);
}

void LogCapture::Record(engine::LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(TheLogHub().mutex);
  // Returns a copy made under the lock, so the caller can read it while other threads go on
  // logging.
  return lines_;
}

std::vector<std::string> LogCapture::Lines(engine::LogLevel level) const {
  std::lock_guard lock(TheLogHub().mutex);
  std::vector<std::string> found;
  for (const LogLine& line : lines_)
    if (line.level == level) found.push_back(line.text);
  return found;
}

bool LogCapture::Contains(std::string_view part) const {
  std::lock_guard lock(TheLogHub().mutex);
  return std::any_of(lines_.begin(), lines_.end(),
                     [part](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view part) const {
  std::lock_guard lock(TheLogHub().mutex);
  return std::any_of(lines_.begin(), lines_.end(), [level, part](const LogLine& line) {
    return line.level == level && line.text.find(part) != std::string::npos;
  });
}

size_t LogCapture::Count(engine::LogLevel level) const {
  std::lock_guard lock(TheLogHub().mutex);
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [level](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(TheLogHub().mutex);
  lines_.clear();
}

ExpectErrors::ExpectErrors(std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) parts_.emplace_back(part);
  // Filled before registering, since another thread may deliver a line as soon as the scope is on
  // the list.
  seen_.assign(parts_.size(), 0);
  LogHub& hub = TheLogHub();
  std::lock_guard lock(hub.mutex);
  hub.expected.push_back(this);
}

ExpectErrors::~ExpectErrors() {
  LogHub& hub = TheLogHub();
  {
    std::lock_guard lock(hub.mutex);
    std::erase(hub.expected, this);
  }
  // No lock is needed here: once the scope is off the list, Deliver can no longer change seen_.
  for (size_t i = 0; i < parts_.size(); ++i)
    if (seen_[i] == 0) ADD_FAILURE() << "the test declares an error containing \"" << parts_[i] << "\" that never came";
}

int ExpectErrors::Seen(size_t index) const {
  std::lock_guard lock(TheLogHub().mutex);
  return index < seen_.size() ? seen_[index] : 0;
}

bool ExpectErrors::Accept(std::string_view line) {
  bool accepted = false;
  // There is no early exit: with the texts "is gone" and "has no", a line containing both raises
  // both counts.
  for (size_t i = 0; i < parts_.size(); ++i)
    if (line.find(parts_[i]) != std::string_view::npos) {
      ++seen_[i];
      accepted = true;
    }
  return accepted;
}

}  // namespace plimbury_test
