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

class GameObject;

// Logs "<msg> (at <file>:<line>)", with "<object path>: " in front when an object is given.
// What the guards below print; file is __FILE__, shortened to the part from src/ or tests/.
void LogFailure(const char* file, int line, std::string_view msg, const GameObject* object = nullptr);

// Guards: when the condition holds (or the pointer is null) they log one error line that says where
// they fired, and return from the current function (the _V_ forms return the value).
// The _ON_ forms name the object whose wiring is missing: a template, a child by name, a component.
#define ENGINE_FAIL_COND_MSG(cond, msg)                     \
  do {                                                      \
    if (cond) {                                             \
      ::engine::LogFailure(__FILE__, __LINE__, (msg));      \
      return;                                               \
    }                                                       \
  } while (0)
#define ENGINE_FAIL_COND_V_MSG(cond, value, msg)            \
  do {                                                      \
    if (cond) {                                             \
      ::engine::LogFailure(__FILE__, __LINE__, (msg));      \
      return value;                                         \
    }                                                       \
  } while (0)
#define ENGINE_FAIL_NULL_MSG(ptr, msg) ENGINE_FAIL_COND_MSG((ptr) == nullptr, msg)
#define ENGINE_FAIL_NULL_V_MSG(ptr, value, msg) ENGINE_FAIL_COND_V_MSG((ptr) == nullptr, value, msg)
#define ENGINE_FAIL_NULL_ON_MSG(ptr, object, msg)                \
  do {                                                           \
    if ((ptr) == nullptr) {                                      \
      ::engine::LogFailure(__FILE__, __LINE__, (msg), (object)); \
      return;                                                    \
    }                                                            \
  } while (0)
#define ENGINE_FAIL_NULL_ON_V_MSG(ptr, object, value, msg)       \
  do {                                                           \
    if ((ptr) == nullptr) {                                      \
      ::engine::LogFailure(__FILE__, __LINE__, (msg), (object)); \
      return value;                                              \
    }                                                            \
  } while (0)

}  // namespace engine
