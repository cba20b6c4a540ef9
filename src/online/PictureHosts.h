#pragma once
// Where the game fetches players' pictures from: the social service under the score server
// ("<score server>/graph/"), or an address named in the "avatar.hosts" setting (comma-separated
// address prefixes, e.g. "https://pictures.example/"). A board row or a peer can name any address;
// only these are fetched, so no one can make the game reach a player's local network or a tracker.
#include <string_view>

namespace game {

inline constexpr const char* kSettingAvatarHosts = "avatar.hosts";

bool IsAllowedPictureAddress(std::string_view url);

}  // namespace game
