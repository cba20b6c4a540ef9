/*
 * Builds the one-line message behind the guard macros, from the object's path, the text and a
 * shortened source location, and logs it as an error.
 */
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
// "../../src/platform/core/Engine.cpp" -> "src/platform/core/Engine.cpp": the path a reader can open,
// whatever folder the compiler was started in.
std::string_view ShortSourcePath(std::string_view file) {
  for (std::string_view root : {"src/", "tests/", "server/", "bench/"}) {
    // The last match counts, and only at the start of a folder name: "mysrc/a.cpp" does not match
    // "src/" and falls through to the bare "a.cpp".
    const size_t at = file.rfind(root);
    if (at != std::string_view::npos && (at == 0 || file[at - 1] == '/')) return file.substr(at);
  }
  const size_t slash = file.rfind('/');
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}
}  // namespace

void LogFailure(const char* file, int line, std::string_view msg, const GameObject* object) {
  const std::string_view where = ShortSourcePath(file ? file : "?");
  std::string text;
  if (object) text = object->Path() + ": ";
  text += msg;
  Log::Errorf("%s (at %.*s:%d)", text.c_str(), static_cast<int>(where.size()), where.data(), line);
}

}  // namespace engine
