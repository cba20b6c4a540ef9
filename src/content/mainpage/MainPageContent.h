#pragma once
// The main page's widget tree and its PageMainGame: the menu laid out for a portrait phone, the
// run display, the play surface, the page's own animation and the canvas for message boxes.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

// The six page roots, in the order the page keeps them.
struct PageRoots {
  engine::GameObject* mainGame = nullptr;
  engine::GameObject* heroConstruct = nullptr;
  engine::GameObject* achievement = nullptr;
  engine::GameObject* shopItem = nullptr;
  engine::GameObject* highScore = nullptr;
  engine::GameObject* openBox = nullptr;
};

// Builds the page on pageObject (the main page root's "MainCamera", left inactive so that the page
// wakes with its fields set) for the world camera object that carries the track chain.
PageMainGame* BuildMainPage(engine::Engine& engine, engine::GameObject& pageObject, engine::GameObject* worldCamera,
                            const PageRoots& roots);

// The canvas under the page that message boxes are built on (drawn above the page).
engine::GameObject* MessageCanvas(engine::GameObject& pageObject);

inline constexpr const char* kMainPageCanvas = "CanvasMainPage";
inline constexpr const char* kMessageCanvas = "CanvasMessages";

}  // namespace game
