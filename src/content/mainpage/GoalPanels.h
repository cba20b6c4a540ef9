#pragma once
// The goals' strips in the run: the mission strip (item icon and "3/10"), the letter strip (the
// challenge word, collected letters in yellow) and the reward panel that pops up when a goal or a
// bonus-road box pays.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

void BuildGoalPanels(engine::Engine& engine, engine::GameObject* layer, PageMainGame& page);

}  // namespace game
