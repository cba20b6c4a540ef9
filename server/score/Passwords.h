#pragma once
// Account passwords, kept only as Argon2id strings made with libsodium's interactive limits.
#include <string>
#include <string_view>

namespace plimbury_score {

inline constexpr size_t kMinPasswordBytes = 8;
inline constexpr size_t kMaxPasswordBytes = 128;

// Readies libsodium; false when it cannot start (then nothing here may be used).
bool StartCrypto();

// An Argon2id string holding its own salt and limits; throws when out of memory.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace plimbury_score
