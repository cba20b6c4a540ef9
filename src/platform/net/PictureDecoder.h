#pragma once
// Decodes a downloaded picture (PNG through libpng, JPEG through libturbojpeg) into an RGBA texture.
// The size is read from the header first, so a picture larger than the cap is refused before any
// pixel is decoded.
#include <memory>
#include <string_view>

#include "platform/render/Texture.h"

namespace engine::net {

inline constexpr int kMaxPictureSide = 1024;

// Null (with a log line naming `what`) when the bytes are no picture or it is larger than
// maxSide x maxSide.
std::shared_ptr<engine::render::Texture> DecodePicture(std::string_view bytes, std::string_view what,
                                               int maxSide = kMaxPictureSide);

}  // namespace engine::net
