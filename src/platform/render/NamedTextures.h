#pragma once
// Pictures known by name, for drawings that name their texture rather than hold it (particle
// emitters' settings). Content registers them when it builds its assets.
#include <memory>
#include <string>
#include <string_view>

namespace engine::render {

class Texture;

namespace named_textures {

void Register(std::string name, std::shared_ptr<Texture> texture);
// Null for an empty or unknown name (an unknown one is logged once).
const Texture* Find(std::string_view name);
void Clear();

}  // namespace named_textures
}  // namespace engine::render
