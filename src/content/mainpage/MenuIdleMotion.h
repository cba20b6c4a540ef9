#pragma once
// The menu's idle motion: decorations that now and then play a short animation of their own while
// the main page waits for the player.
namespace engine {
class GameObject;
}

namespace game {

// The title's star gives a twirl every 2 to 6 s.
void AddTitleStarTwirl(engine::GameObject& star);

}  // namespace game
