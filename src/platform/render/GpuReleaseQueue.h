#pragma once
// Meshes and textures tell the GPU side when they die, so their buffers can be freed. Nothing is
// recorded unless a GPU renderer listens (the null renderer does not).
#include <cstdint>
#include <vector>

namespace engine::render::gpu_release {

void SetListening(bool listening);
void MeshReleased(uint64_t id);
void TextureReleased(uint64_t id);
// Moves the ids recorded since the last call into the given vectors (cleared first).
void Take(std::vector<uint64_t>& meshes, std::vector<uint64_t>& textures);

}  // namespace engine::render::gpu_release
