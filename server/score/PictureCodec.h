#pragma once
// Players' pictures: every upload is decoded and drawn again as the server's own 128 x 128 PNG, so
// nothing a player sent is ever served as sent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plimbury_score {

inline constexpr int kPictureSide = 128;
inline constexpr size_t kMaxUploadBytes = 256 * 1024;
inline constexpr int kMaxUploadSide = 512;

enum class UploadType { png, jpeg };

// RGBA rows, width * 4 bytes each, as a PNG file's bytes; empty when encoding failed.
std::string EncodePng(const uint8_t* rgba, int width, int height);

// The centre square of the upload scaled to 128 x 128, as a PNG. Nothing, with the reason in
// problem, when the bytes are not a picture of the declared type, or it is over 512 pixels a side
// (read from its header, before anything is decoded).
std::optional<std::string> ReencodeUpload(std::string_view bytes, UploadType type, std::string& problem);

// The width and height a PNG file says it has (for checks), or nothing.
std::optional<std::pair<int, int>> PictureSize(std::string_view bytes);

}  // namespace plimbury_score
