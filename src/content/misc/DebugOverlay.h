#pragma once
// The development read-out: a small text in the top-left corner over every page, with the frame
// rate each second. Built only when the setting "debug.overlay" is 1.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

inline constexpr const char* kSettingDebugOverlay = "debug.overlay";
inline constexpr const char* kDebugOverlayName = "DebugOverlay";

// The overlay's root when the setting asks for it, else null.
engine::GameObject* BuildDebugOverlayIfAsked(engine::Engine& engine);

}  // namespace game
