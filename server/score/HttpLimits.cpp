/*
 * Turns a connection's addresses into the text its requests are counted under, so that different
 * spellings of one address share a key. ClientKey sends each address through AddressKey, which
 * parses it and prints it back in one form: whole to compare the proxy, cut to the network for a
 * client. The listen backlog is a separate reading of the kernel's setting.
 */
#include "score/HttpLimits.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace plimbury_score {

namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The canonical text of one address (an IPv6 one cut to its /64 when asked); empty when it is
// not an address.
std::string AddressKey(std::string_view text, bool network) {
  if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  // At most 45 characters pass, which leaves the zero-filled buffer its last byte as the
  // terminator inet_pton needs.
  if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return {};
  char buffer[INET6_ADDRSTRLEN] = {};
  text.copy(buffer, text.size());
  in_addr v4{};
  if (inet_pton(AF_INET, buffer, &v4) == 1) {
    char out[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &v4, out, sizeof out);
    return out;
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, buffer, &v6) != 1) return {};
  const unsigned char* bytes = v6.s6_addr;
  const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  if (std::equal(mapped, mapped + 12, bytes)) {
    char out[INET_ADDRSTRLEN] = {};
    std::snprintf(out, sizeof out, "%u.%u.%u.%u", bytes[12], bytes[13], bytes[14], bytes[15]);
    return out;
  }
  if (!network) {
    char out[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &v6, out, sizeof out);
    return out;
  }
  char out[40] = {};
  // Fixed-width groups give each network one spelling: a group of value 1 prints as 0001.
  std::snprintf(out, sizeof out, "%02x%02x:%02x%02x:%02x%02x:%02x%02x::/64", bytes[0], bytes[1], bytes[2], bytes[3],
                bytes[4], bytes[5], bytes[6], bytes[7]);
  return out;
}

}  // namespace

std::string ClientKey(std::string_view peer, std::string_view forwardedFor, std::string_view trustedProxy) {
  if (!trustedProxy.empty() && !forwardedFor.empty()) {
    // The proxy is matched exactly: a /64 neighbour of it must not speak for clients.
    const std::string exactPeer = AddressKey(peer, false);
    if (!exactPeer.empty() && exactPeer == AddressKey(trustedProxy, false)) {
      // With no comma the whole text is the one entry.
      const size_t comma = forwardedFor.rfind(',');
      const std::string client = AddressKey(
          TrimBlanks(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1)), true);
      if (!client.empty()) return client;
    }
  }
  // Also reached when the proxy's last entry is no address; the request then counts under the
  // proxy itself.
  std::string key = AddressKey(peer, true);
  return key.empty() ? std::string(peer) : key;
}

int SystemListenBacklog() {
  std::ifstream file("/proc/sys/net/core/somaxconn");
  long value = 0;
  if (file >> value && value > 0) return value > 65535 ? 65535 : static_cast<int>(value);
  return SOMAXCONN;
}

}  // namespace plimbury_score
