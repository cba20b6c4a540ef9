#pragma once
// The device identifier made from the machine id with a keyed hash: HMAC-SHA-256 keyed by the
// machine's 128-bit id over this game's own application id, the way systemd makes application-
// specific ids. Nothing of the machine id can be read back from it, and no other program's id for
// the same machine matches it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 40 lowercase hex digits: the machine's application-specific id for this game (a version 4 UUID,
// the same 32 digits systemd gives for the application id), then 8 more digits of the same hash.
// Nothing when the text is not a 128-bit id (32 hex digits or the UUID form) or is all zeros.
std::optional<std::string> DeriveDeviceIdentifier(std::string_view machineId);

}  // namespace engine
