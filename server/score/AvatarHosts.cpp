/*
 * Turns a comma-separated setting into a list of web origins and tests whether an address lies
 * under one of them. The test lowercases only the address, so it depends on the parser having
 * stored the origins in lower case and without a trailing slash.
 */
#include "score/AvatarHosts.h"

#include <cctype>

namespace plimbury_score {

namespace {

// Colons and brackets allow ports and IPv6 hosts. A slash or "@" is refused, so an item cannot
// carry a path or user name.
bool IsHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

}  // namespace

bool ParseAvatarHosts(std::string_view list, std::vector<std::string>& origins, std::string& error) {
  std::vector<std::string> parsed;
  // An empty list succeeds with no origins.
  bool more = !list.empty();
  while (more) {
    const size_t comma = list.find(',');
    std::string item(list.substr(0, comma));
    more = comma != std::string_view::npos;  // "a," names an empty origin too
    list = more ? list.substr(comma + 1) : std::string_view{};
    while (!item.empty() && item.back() == '/') item.pop_back();
    for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t scheme = item.starts_with("https://") ? 8 : item.starts_with("http://") ? 7 : 0;
    bool good = scheme > 0 && item.size() > scheme;
    for (size_t i = scheme; good && i < item.size(); ++i) good = IsHostCharacter(item[i]);
    if (!good) {
      error = "not an http(s) origin: \"" + item + "\"";
      return false;
    }
    parsed.push_back(std::move(item));
  }
  // Replaced only once every item has passed, so a failure leaves the caller's list as it was.
  origins = std::move(parsed);
  return true;
}

bool IsUnderAvatarHosts(std::string_view address, const std::vector<std::string>& origins) {
  for (const std::string& origin : origins) {
    if (address.size() < origin.size()) continue;
    bool same = true;
    for (size_t i = 0; same && i < origin.size(); ++i)
      same = std::tolower(static_cast<unsigned char>(address[i])) == origin[i];
    if (!same) continue;
    // "https://ours.example.evil.net" and "https://ours.example@evil.net" are not under "https://ours.example".
    if (address.size() == origin.size()) return true;
    const char next = address[origin.size()];
    if (next == '/' || next == '?' || next == '#') return true;
  }
  return false;
}

}  // namespace plimbury_score
