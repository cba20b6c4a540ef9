#pragma once
// A temporary folder, removed with everything in it when the value dies.
#include <filesystem>

namespace plimbury_test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace plimbury_test
