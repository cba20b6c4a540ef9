#pragma once
// Writes a picture as a PNG file (RGBA8 kept as is; R8 written as grey).
#include <cstdint>
#include <filesystem>

namespace engine::render {

class Texture;

bool WritePng(const std::filesystem::path& path, const Texture& picture);
// Plain RGBA8 rows, top first; logs nothing, so any thread may call it.
bool WritePngPixels(const std::filesystem::path& path, const uint8_t* rgba, int width, int height);

}  // namespace engine::render
