#pragma once
// Writes a picture as a PNG file (RGBA8 kept as is; R8 written as grey).
#include <filesystem>

namespace engine::render {

class Texture;

bool WritePng(const std::filesystem::path& path, const Texture& picture);

}  // namespace engine::render
