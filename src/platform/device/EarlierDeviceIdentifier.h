#pragma once
// The device identifier as earlier versions of the game derived it from the machine id. Only the
// lookup of a lost device-id file uses it: the saves and the score server's player of such an
// install were made under it.
#include <string>

namespace engine {

// FNV-1a of the machine id's text, folded into 40 hex digits. Never change it: it must give what
// those versions gave.
std::string EarlierVersionsDeviceIdentifier(const std::string& machineId);

}  // namespace engine
