#pragma once
// Access tokens and the server's own user ids, both from libsodium's random bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plimbury_score {

inline constexpr size_t kTokenBytes = 32;
inline constexpr size_t kTokenHexLength = 2 * kTokenBytes;

// 32 random bytes as 64 lowercase hex digits.
std::string NewToken();
// What the store keeps of a token: its BLAKE2b-256 hash, in hex.
std::string TokenHash(std::string_view token);
// The token of an "Authorization: Bearer <64 lowercase hex>" header, nothing for any other form.
std::optional<std::string_view> BearerToken(std::string_view header);

// A random id in 1 .. 2^53 - 1, so it survives any client that reads JSON numbers as doubles.
uint64_t NewRandomId();
// Decimal digits only, 1..20 of them, within 64 bits.
std::optional<uint64_t> ParseId(std::string_view text);

}  // namespace plimbury_score
