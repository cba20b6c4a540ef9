/*
 * Makes and checks the texts that identify a user: access tokens, their hashes and numeric ids. A
 * token goes to the client as hex, comes back through BearerToken, and is matched by its
 * TokenHash.
 */
#include "score/SocialTokens.h"

#include <sodium.h>

namespace plimbury_score {

std::string NewToken() {
  unsigned char bytes[kTokenBytes];
  randombytes_buf(bytes, sizeof bytes);
  char hex[kTokenHexLength + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  sodium_memzero(bytes, sizeof bytes);
  return std::string(hex, kTokenHexLength);
}

// Uses no key or salt, so equal tokens give equal hashes and can be looked up by them.
std::string TokenHash(std::string_view token) {
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  char hex[2 * crypto_generichash_BYTES + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return std::string(hex, 2 * crypto_generichash_BYTES);
}

// The result points into header and must not outlive it. The scheme's case counts: "bearer " is
// refused.
std::optional<std::string_view> BearerToken(std::string_view header) {
  constexpr std::string_view kScheme = "Bearer ";
  if (!header.starts_with(kScheme)) return std::nullopt;
  const std::string_view token = header.substr(kScheme.size());
  if (token.size() != kTokenHexLength) return std::nullopt;
  for (const char c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  return token;
}

// Zero is drawn again. Uniqueness is left to the store, whose CreateAccount refuses a taken id.
uint64_t NewRandomId() {
  constexpr uint64_t kIdMask = (uint64_t{1} << 53) - 1;
  while (true) {
    uint64_t value = 0;
    randombytes_buf(&value, sizeof value);
    value &= kIdMask;
    if (value != 0) return value;
  }
}

std::optional<uint64_t> ParseId(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so value cannot wrap: after 1844674407370955161 a last digit 5
    // gives exactly UINT64_MAX, while 6 is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace plimbury_score
