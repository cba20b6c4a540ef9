#pragma once
// The programs the tests start (the game, the score server) are built into the same folder as the
// test programs. They are found from the running test program at run time, never from a path
// compiled in: a compiled-in path would point into whichever clone first filled the compiler cache.
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace plimbury_test {

inline const char* ProgramBeside(const char* name) {
  static std::map<std::string, std::string> found;
  auto it = found.find(name);
  if (it == found.end()) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    it = found.emplace(name, error ? std::string(name) : (self.parent_path() / name).string()).first;
  }
  return it->second.c_str();
}

}  // namespace plimbury_test

#define PLIMBURY_GAME_PROGRAM ::plimbury_test::ProgramBeside("plimbury")
#define PLIMBURY_SCORE_PROGRAM ::plimbury_test::ProgramBeside("plimbury-score")
