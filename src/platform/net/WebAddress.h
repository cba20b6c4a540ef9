#pragma once
// The addresses the game fetches: http and https only, so an address taken from a board row or a
// peer can never reach a local file or another protocol.
#include <string_view>

namespace engine::net {

// True for "http://host…" and "https://host…" (scheme in any case) with a non-empty host.
bool IsWebAddress(std::string_view url);

}  // namespace engine::net
