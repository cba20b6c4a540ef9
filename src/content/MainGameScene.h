#pragma once
// The main scene "MainGame": the main camera and the six page roots, each with its "MainCamera"
// child that carries the page controller. Exactly one page root (the main page) is active.
namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* kPageMainGame = "ContainMainGame";
inline constexpr const char* kPageHeroConstruct = "ContainHeroConstruct";
inline constexpr const char* kPageAchievement = "ContainAchievement";
inline constexpr const char* kPageShopItem = "ContainShopItem";
inline constexpr const char* kPageHighScore = "ContainHighScore";
inline constexpr const char* kPageOpenBox = "ContainOpenBox";

void BuildMainGameScene(engine::Engine& engine);

}  // namespace game
