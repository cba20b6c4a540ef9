#pragma once
// The hosts players' pictures may come from: an avatar address is kept, and shown on the web board,
// only under one of these origins, so a board never makes browsers or the game fetch from anywhere a
// player names.
#include <string>
#include <string_view>
#include <vector>

namespace plimbury_score {

// "http(s)://host[:port]" items separated by commas, lowercased, any trailing "/" dropped. False,
// with error set, when an item is not such an origin.
bool ParseAvatarHosts(std::string_view list, std::vector<std::string>& origins, std::string& error);

// True when address is exactly an origin or continues it with "/", "?" or "#".
bool IsUnderAvatarHosts(std::string_view address, const std::vector<std::string>& origins);

}  // namespace plimbury_score
