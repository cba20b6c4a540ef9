#pragma once
// The mission box and the challenge box: a dimmed full-screen box with a panel, the title, the info
// line, the goal (item and reward, or the word), the empty-state text, the note, the Apply/Cancel
// button and a close button. Built hidden under the message canvas; their controllers go on the
// main page's object, which stays live, so the day's goals are fetched with no box open.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kMissionsBoxName = "MissionsBox";
inline constexpr const char* kChallengeBoxName = "ChallengeBox";

void BuildGoalBoxes(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);

}  // namespace game
