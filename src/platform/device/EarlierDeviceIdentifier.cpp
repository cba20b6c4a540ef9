/*
 * Hashes the machine id's text three times with FNV-1a, each from its own starting value, and
 * joins the zero-padded results, keeping 40 of the 48 digits.
 */
#include "platform/device/EarlierDeviceIdentifier.h"

#include <cstdint>
#include <cstdio>

namespace engine {

std::string EarlierVersionsDeviceIdentifier(const std::string& machineId) {
  std::string out;
  const uint64_t seeds[3] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull};
  for (uint64_t h : seeds) {
    for (unsigned char c : machineId) {
      h ^= c;
      h *= 0x100000001b3ull;
    }
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    out += buffer;
  }
  return out.substr(0, 40);
}

}  // namespace engine
