/*
 * Sends each log line through Emit, which hands it to the installed sink or else prints it to the
 * console. The printf-style forms first build their line in a fixed buffer. The sink and the quiet
 * flag are shared by the whole process and have no lock here.
 */
#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine::Log {
namespace {
Sink& CurrentSink() {
  // Built on first use, so logging during another file's static initialisation finds it ready.
  static Sink sink;
  return sink;
}
bool quietConsole = false;

void Emit(LogLevel level, std::string_view line) {
  // A sink gets every level, Info included, whatever the quiet flag says.
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  if (level == LogLevel::Info && quietConsole) return;
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()),
               line.data());
}

void EmitV(LogLevel level, const char* format, va_list args) {
  char buffer[2048];
  // Longer text is cut to 2047 characters plus the terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  Emit(level, buffer);
}
}  // namespace

void Info(std::string_view line) { Emit(LogLevel::Info, line); }
void Warning(std::string_view line) { Emit(LogLevel::Warning, line); }
void Error(std::string_view line) { Emit(LogLevel::Error, line); }

void Infof(const char* format, ...) {
  va_list args;
  va_start(args, format);
  EmitV(LogLevel::Info, format, args);
  va_end(args);
}
void Warningf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  EmitV(LogLevel::Warning, format, args);
  va_end(args);
}
void Errorf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  EmitV(LogLevel::Error, format, args);
  va_end(args);
}

Sink SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}
void SetQuiet(bool quiet) { quietConsole = quiet; }
}  // namespace engine::Log
