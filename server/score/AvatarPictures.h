#pragma once
// The built-in avatars a player can choose: eight friendly faces on coloured discs, drawn here in
// code at the first use, so there is no file to ship or lose.
#include <cstdint>
#include <string>

namespace plimbury_score {

inline constexpr int kBuiltInAvatars = 8;

// The 128 x 128 PNG of avatar 1..8; empty text for any other number.
const std::string& BuiltInAvatar(int avatar);
// The avatar a new account shows until its player chooses one.
int DefaultAvatarFor(uint64_t userId);

}  // namespace plimbury_score
