#pragma once
// What every fuzz target shares: a property check that stops the run like a crash (so libFuzzer
// keeps the input), and a log that drops the readers' lines (each refused input logs one).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"

#define FUZZ_CHECK(cond)                                                             \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "fuzz property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

namespace plimbury_fuzz {

inline void QuietLog() {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace plimbury_fuzz
