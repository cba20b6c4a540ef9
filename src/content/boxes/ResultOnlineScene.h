#pragma once
// The race result's stage, drawn behind the result box: the chosen hero's win or lose pose on a
// stand, in front of a backdrop and a turning glow coloured for a win or a loss.
#include "platform/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kResultOnlineSceneName = "ResultOnlineScene";
// The backdrop and glow colours of a win and of a loss.
inline constexpr engine::Color kResultWinBackground{0.04f, 0.3f, 0.2f, 1};
inline constexpr engine::Color kResultWinGlow{0.45f, 0.95f, 0.55f, 1};
inline constexpr engine::Color kResultLoseBackground{0.3f, 0.06f, 0.1f, 1};
inline constexpr engine::Color kResultLoseGlow{0.95f, 0.38f, 0.3f, 1};

// Builds the stage hidden and hands it to the opponent panel's effect, which shows it.
engine::GameObject* BuildResultOnlineScene(engine::Engine& engine, PageMainGame& page);

}  // namespace game
