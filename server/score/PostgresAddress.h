#pragma once
// The address the store connects with: the operator's postgresql://... address, with TLS and a
// checked server certificate required when it reaches a host over the network and says nothing of TLS.
#include <string>

namespace plimbury_score {

// Throws std::invalid_argument when libpq cannot read the address (the message never repeats it,
// as it may hold a password).
std::string SecuredPostgresAddress(const std::string& address);

}  // namespace plimbury_score
