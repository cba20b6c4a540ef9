#pragma once
// Names of the scene objects that carry the device services, so boxes can reach them by message.
namespace game {

inline constexpr const char* kCallNotificationsName = "CallNotifications";
inline constexpr const char* kRecorderName = "Recorder";

}  // namespace game
