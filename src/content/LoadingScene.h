#pragma once
// The loading scene: start-up, resources holder, loading screen with its pools, and the loading text.
namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kPoolTerrainsName = "PoolTerrains";
inline constexpr const char* kPoolOthersName = "PoolOthers";
inline constexpr const char* kAudioSourcesName = "AudioSources";

void BuildLoadingScene(engine::Engine& engine);

}  // namespace game
