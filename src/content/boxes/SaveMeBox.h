#pragma once
// The continue offer after a crash: the price in keys inside a ring that empties over 3 s, the
// keys owned, the continue button and (with a recorder) the share-video button. A tap beside
// the panel declines.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

inline constexpr const char* kSaveMeBoxName = "SaveMeBox";

// Builds the hidden box under the message canvas and sets the page's mesSaveMeBox.
engine::GameObject* BuildSaveMeBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page);

}  // namespace game
