#pragma once
// The real score server for the online tests: plimbury-score is built into the same folder as the
// test program, and score_test::ProgramRunner starts it.
#include <filesystem>
#include <string>
#include <system_error>

namespace plimbury_test {

inline std::string ScoreProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : (self.parent_path() / "plimbury-score").string();
}

}  // namespace plimbury_test

#ifndef PLIMBURY_SCORE_PROGRAM
#define PLIMBURY_SCORE_PROGRAM ::plimbury_test::ScoreProgram().c_str()
#endif
#include "server/ProgramRunner.h"
