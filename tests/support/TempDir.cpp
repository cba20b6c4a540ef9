/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction,
 * where a failed delete is ignored.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace plimbury_test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plimbury-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace plimbury_test
