#pragma once
// The game's layers: one list, registered once at start-up (RegisterGameLayers). Code names a layer
// by these constants; the engine logs a name it does not know instead of making a new layer.
#include <array>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

inline constexpr std::string_view kLayerDefault = "Default";     // the engine's own layer 0
inline constexpr std::string_view kLayerHero = "RVX-Hero";       // the hero and its copies
inline constexpr std::string_view kLayerBarrier = "RVX-Barrier"; // obstacles and pick-ups
inline constexpr std::string_view kLayerTerrain = "RVX-Terrain"; // ground the hero stands on
inline constexpr std::string_view kLayerShowHero = "ShowHero";   // the results page's stage
inline constexpr std::string_view kLayerNight = "RVX-Night";     // models in the character page's rows

inline constexpr std::array<std::string_view, 5> kGameLayers{kLayerHero, kLayerBarrier, kLayerTerrain,
                                                             kLayerShowHero, kLayerNight};

void RegisterGameLayers(engine::Engine& engine);

}  // namespace game
