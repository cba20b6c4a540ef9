#pragma once
// The social login kept between sessions: one small file in the data folder, readable and writable
// by its owner only (made with that mode, never widened later), replaced whole, deleted at logout.
// The token in it is never logged.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdk {

inline constexpr const char* kSocialCredentialFile = "social-login";

struct SocialCredential {
  std::string id, name, token;
  long long expires = 0;  // unix seconds
};

// The kept login, or none (missing, unreadable, malformed or expired at nowSeconds).
std::optional<SocialCredential> LoadSocialCredential(const std::filesystem::path& file, long long nowSeconds);
// Writes it with mode 0600; false with the reason (no secret in it) when it could not.
bool SaveSocialCredential(const std::filesystem::path& file, const SocialCredential& credential, std::string& problem);
void DeleteSocialCredential(const std::filesystem::path& file);

}  // namespace engine::sdk
