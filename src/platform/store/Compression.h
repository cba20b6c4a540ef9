#pragma once
// Compressed blocks (zstd) for small files the game keeps, such as the inputs of a run. Unpacking
// is for bytes from outside: the size it may give is fixed before any of it is unpacked.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

// Unpacks a block that must give exactly expectedSize bytes; false with the reason in problem for a
// damaged block, one that would give more or fewer bytes, or one larger than it says.
bool Decompress(std::span<const uint8_t> block, size_t expectedSize, std::vector<uint8_t>& out, std::string& problem);

}  // namespace engine
