#pragma once
// The pause box (resume, settings, home and share-video) and the resume count-down box over it,
// with the count-down number template whose beats run in unscaled time.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kPauseBoxName = "PauseBox";
inline constexpr const char* kCountTimeBoxName = "CountTimeBox";
inline constexpr float kCountBeatSeconds = 1;  // one number of the count-down

// Builds both hidden boxes; sets the page's mesPauseGame and mesCountTime.
engine::GameObject* BuildPauseBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);
// The language list relabels the pause box after a switch; call once both exist.
void ConnectPauseBox(PageMainGame& page);

}  // namespace game
