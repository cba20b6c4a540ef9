#pragma once
// Console log of plain text lines. Tests can capture the lines instead of printing them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// printf-style forms for lines built from values.
void Infof(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Warningf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Errorf(const char* format, ...) __attribute__((format(printf, 1, 2)));

using Sink = std::function<void(LogLevel, std::string_view)>;
// Replaces where lines go; an empty sink restores the console. Returns the previous sink.
Sink SetSink(Sink sink);
// Quiet mode drops Info lines from the console (warnings and errors still show).
void SetQuiet(bool quiet);
}  // namespace Log

// Guard in the style of ERR_FAIL_COND_MSG: log and return from the current function.
#define ENGINE_FAIL_COND_MSG(cond, msg) \
  do {                                  \
    if (cond) {                         \
      ::engine::Log::Error(msg);        \
      return;                           \
    }                                   \
  } while (0)
#define ENGINE_FAIL_COND_V_MSG(cond, value, msg) \
  do {                                           \
    if (cond) {                                  \
      ::engine::Log::Error(msg);                 \
      return value;                              \
    }                                            \
  } while (0)

}  // namespace engine
