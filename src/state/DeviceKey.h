#pragma once
// The device key of the saved values: the first characters of the device identifier scramble them,
// and an install that lost its device-id file finds its saves' identifier again.
#include <cstddef>

namespace engine {
class Device;
class PreferencesStore;
}  // namespace engine

namespace game {

// The scrambling key is this many characters of the device identifier.
constexpr size_t kDeviceKeyLength = 5;

// When the device offers the identifier earlier versions derived (no device-id file was kept, or
// the kept one is this version's derivation) and that one keys more of the saved values than the
// identifier in use, the device keeps it: the player's progress and their player on the score server stay. True when it
// did. A store kept in memory is left alone.
bool KeepEarlierIdentifierOfSaves(engine::Device& device, engine::PreferencesStore& store);

}  // namespace game
