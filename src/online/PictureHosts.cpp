/*
 * Decides whether a picture address may be fetched by comparing it with allowed prefixes.
 * IsAllowedPictureAddress splits the address into origin and path, then tries the score server's
 * graph link and each entry of the setting through Under, which splits the prefix in the same way.
 * Origins must be equal, while paths need only share a beginning that ends at a segment border.
 */
#include "online/PictureHosts.h"

#include <cctype>
#include <string>

#include "platform/net/WebAddress.h"
#include "state/Modules.h"
#include "state/StateSettings.h"

namespace game {
namespace {

// "scheme://host[:port]" in lower case, and the rest of the address from its first "/" (or "/").
struct SplitAddress {
  std::string origin;
  // A view into the text given to Split, which must outlive this struct.
  std::string_view path;
};

SplitAddress Split(std::string_view url) {
  const size_t hostStart = url.find("://");
  if (hostStart == std::string_view::npos) return {};
  const size_t pathStart = url.find_first_of("/?#", hostStart + 3);
  SplitAddress split;
  const std::string_view origin = url.substr(0, pathStart);
  split.origin.reserve(origin.size());
  for (const char c : origin) split.origin.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  split.path = pathStart == std::string_view::npos ? std::string_view("/") : url.substr(pathStart);
  return split;
}

bool Under(const SplitAddress& address, std::string_view allowed) {
  const SplitAddress prefix = Split(allowed);
  if (prefix.origin.empty() || prefix.origin != address.origin) return false;
  if (!address.path.starts_with(prefix.path)) return false;
  // "/graph" allows "/graph/1/picture" and "/graph?x", never "/graphics".
  if (prefix.path.ends_with('/') || address.path.size() == prefix.path.size()) return true;
  const char next = address.path[prefix.path.size()];
  return next == '/' || next == '?' || next == '#';
}

}  // namespace

bool IsAllowedPictureAddress(std::string_view url) {
  if (!engine::net::IsWebAddress(url)) return false;
  const SplitAddress address = Split(url);
  // An address such as "/graph/../x" begins with an allowed prefix yet leads outside it.
  if (address.path.find("/../") != std::string_view::npos || address.path.ends_with("/..")) return false;
  if (Under(address, ScoreServerLink("graph/"))) return true;
  const std::string hosts = StateSettings().Get(kSettingAvatarHosts);
  size_t start = 0;
  while (start <= hosts.size()) {
    size_t end = hosts.find(',', start);
    if (end == std::string::npos) end = hosts.size();
    std::string_view entry = std::string_view(hosts).substr(start, end - start);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (!entry.empty() && Under(address, entry)) return true;
    // After the last entry end is the text's size, so start passes it and the loop ends.
    start = end + 1;
  }
  return false;
}

}  // namespace game
