#pragma once
// JPEG pictures exchanged with the other player of a race: the live view and the avatar. Bytes from a
// peer are checked before any pixel is decoded: their length, then the size the header gives.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace engine::net {

inline constexpr size_t kMaxPeerPictureBytes = 64 * 1024;

// The RGBA texture as a JPEG (alpha dropped); empty (with a log line) when the encoder fails.
std::vector<uint8_t> EncodeJpeg(const engine::render::Texture& picture, int quality = 75);

struct JpegLimits {
  int maxWidth = 0, maxHeight = 0;
  bool exact = false;  // the size must be exactly maxWidth x maxHeight
};

// Null, with one log line naming `what`, when the bytes are over kMaxPeerPictureBytes, are no JPEG,
// or give a size outside the limits.
std::shared_ptr<engine::render::Texture> DecodeJpeg(const std::vector<uint8_t>& bytes, const JpegLimits& limits,
                                                    std::string_view what);

}  // namespace engine::net
