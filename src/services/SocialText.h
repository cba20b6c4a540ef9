#pragma once
// Text that comes from the social service (other players' names) as it may be shown: no markup,
// no ';' (the boards' row separator) and no control characters such as line breaks.
#include <string>
#include <string_view>

namespace game {

std::string CleanSocialName(std::string_view name);
// The name up to its first blank: "Anna Maria Lee" is shown "Anna".
std::string FirstWord(std::string_view name);

}  // namespace game
