#pragma once
// The distant city on the horizon: flat silhouettes of towers in two hazy rows, one mesh facing
// the hero, drawn behind the world without fog or bend.
#include <memory>

#include "platform/render/Mesh.h"

namespace game::track {

inline constexpr float kCityBackdropDistance = 320;  // ahead of the hero, beyond the fog's end

std::shared_ptr<engine::render::Mesh> BuildCityBackdropMesh();

}  // namespace game::track
