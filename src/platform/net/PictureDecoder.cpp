#include "platform/net/PictureDecoder.h"

#include <stb_image.h>

#include <climits>
#include <string>

#include "platform/core/Log.h"

namespace engine::net {

std::shared_ptr<engine::render::Texture> DecodePicture(std::string_view bytes, std::string_view what, int maxSide) {
  const std::string name(what);
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    engine::Log::Warningf("picture %s: %zu bytes is no picture", name.c_str(), bytes.size());
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    engine::Log::Warningf("picture %s is no picture (%s)", name.c_str(), stbi_failure_reason());
    return nullptr;
  }
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
    engine::Log::Warningf("picture %s is %dx%d, larger than %dx%d; not shown", name.c_str(), width, height, maxSide,
                          maxSide);
    return nullptr;
  }
  int decodedWidth = 0, decodedHeight = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, length, &decodedWidth, &decodedHeight, &channels, 4);
  if (!pixels) {
    engine::Log::Warningf("picture %s could not be decoded (%s)", name.c_str(), stbi_failure_reason());
    return nullptr;
  }
  std::shared_ptr<engine::render::Texture> texture;
  if (decodedWidth == width && decodedHeight == height) {
    // stb_image gives the top row first, as the texture keeps it.
    texture = std::make_shared<engine::render::Texture>(width, height, engine::render::TextureFormat::Rgba8);
    texture->SetPixels(pixels, static_cast<size_t>(width) * height * 4);
  } else {
    engine::Log::Warningf("picture %s changed size while decoding; not shown", name.c_str());
  }
  stbi_image_free(pixels);
  return texture;
}

}  // namespace engine::net
