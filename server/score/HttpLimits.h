#pragma once
// What the server needs to know about a connection's client before it limits it: the address a
// rate is counted under, and how many connections the system lets wait to be accepted.
#include <string>
#include <string_view>

namespace plimbury_score {

// The key a client's requests are counted under: its IPv4 address, or the /64 network of an IPv6
// one (one household or phone gets a whole /64), IPv4-mapped IPv6 read as IPv4. When peer is
// trustedProxy, the last address of forwardedFor (the one that proxy saw) is used instead; any
// earlier entries are the client's own words and are never read. Unreadable text keys as itself.
std::string ClientKey(std::string_view peer, std::string_view forwardedFor, std::string_view trustedProxy);

// The system's cap on a listen queue (/proc/sys/net/core/somaxconn, else SOMAXCONN).
int SystemListenBacklog();

}  // namespace plimbury_score
