/*
 * Maps names to shared textures and remembers which unknown names were already logged, so a lookup
 * repeated each frame warns once. Register replaces an earlier texture of the same name.
 */
#include "platform/render/NamedTextures.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace engine::render::named_textures {
namespace {

struct Library {
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> reportedMissing;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace

void Register(std::string name, std::shared_ptr<Texture> texture) {
  // This has to come first, because the next line moves the name away.
  TheLibrary().reportedMissing.erase(name);
  TheLibrary().textures[std::move(name)] = std::move(texture);
}

// The pointer is borrowed: Clear, or registering the name again, may destroy the texture behind
// it.
const Texture* Find(std::string_view name) {
  if (name.empty()) return nullptr;
  Library& library = TheLibrary();
  auto found = library.textures.find(name);
  if (found != library.textures.end()) return found->second.get();
  if (library.reportedMissing.emplace(name).second)
    engine::Log::Warningf("Renderer: no texture named \"%.*s\"; drawn without one", static_cast<int>(name.size()),
                          name.data());
  return nullptr;
}

void Clear() {
  TheLibrary().textures.clear();
  TheLibrary().reportedMissing.clear();
}

}  // namespace engine::render::named_textures
