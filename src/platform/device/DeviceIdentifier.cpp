#include "platform/device/DeviceIdentifier.h"

#include <sodium.h>
#include <systemd/sd-id128.h>

#include "platform/core/Log.h"

namespace engine {
namespace {
// This game's application id. Changing it gives every install another identifier.
constexpr unsigned char kGameAppId[16] = {0x25, 0x82, 0xae, 0xa0, 0x32, 0xaf, 0x4a, 0x96,
                                          0x84, 0x9a, 0x26, 0x4c, 0x07, 0xff, 0x6a, 0xf2};
constexpr size_t kIdentifierBytes = 20;  // 40 hex digits
}  // namespace

std::optional<std::string> DeriveDeviceIdentifier(std::string_view machineId) {
  const std::string text(machineId);
  sd_id128_t machine{};
  if (sd_id128_from_string(text.c_str(), &machine) < 0 || sd_id128_is_null(machine)) return std::nullopt;
  if (sodium_init() < 0) {
    Log::Error("the keyed hash of the device identifier could not be started (libsodium); a random identifier is used");
    return std::nullopt;
  }
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, machine.bytes, sizeof machine.bytes);
  crypto_auth_hmacsha256_update(&state, kGameAppId, sizeof kGameAppId);
  crypto_auth_hmacsha256_final(&state, mac);
  // The first 16 bytes marked as a version 4 UUID, as systemd marks its application-specific ids.
  mac[6] = static_cast<unsigned char>((mac[6] & 0x0f) | 0x40);
  mac[8] = static_cast<unsigned char>((mac[8] & 0x3f) | 0x80);
  char hex[2 * kIdentifierBytes + 1];
  sodium_bin2hex(hex, sizeof hex, mac, kIdentifierBytes);
  sodium_memzero(mac, sizeof mac);
  sodium_memzero(&machine, sizeof machine);
  return std::string(hex, 2 * kIdentifierBytes);
}

}  // namespace engine
