#include "score/PostgresAddress.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace plimbury_score {

namespace {

// A socket folder or this machine: nothing crosses a network an attacker could sit on.
bool IsLocalHost(std::string_view host) {
  return host.empty() || host.front() == '/' || host == "localhost" || host.starts_with("127.") || host == "::1";
}

}  // namespace

std::string SecuredPostgresAddress(const std::string& address) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
  if (!options) {
    PQfreemem(error);
    throw std::invalid_argument("the PostgreSQL address cannot be read");
  }
  bool sslChosen = false, remote = false;
  for (PQconninfoOption* option = options; option->keyword; ++option) {
    if (!option->val) continue;
    const std::string_view keyword = option->keyword;
    if (keyword == "sslmode") sslChosen = true;
    if (keyword == "host" || keyword == "hostaddr") {
      // A list of hosts is separated by commas; any one over the network counts.
      std::string_view hosts = option->val;
      while (true) {
        const size_t comma = hosts.find(',');
        if (!IsLocalHost(hosts.substr(0, comma))) remote = true;
        if (comma == std::string_view::npos) break;
        hosts.remove_prefix(comma + 1);
      }
    }
  }
  PQconninfoFree(options);
  const char* fromEnvironment = std::getenv("PGSSLMODE");
  if (!remote || sslChosen || (fromEnvironment && *fromEnvironment)) return address;
  // libpq's own default would fall back to plain text and never check who answers.
  return address + (address.find('?') == std::string::npos ? "?" : "&") + "sslmode=verify-full";
}

}  // namespace plimbury_score
