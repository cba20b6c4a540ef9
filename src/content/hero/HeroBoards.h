#pragma once
// The ten boards a player can ride, in the order the board page lists them: each built to its
// length, width and weight, with its own deck.
#include <vector>

#include "platform/core/GameObject.h"

namespace game::hero {

// Board length on screen per centimetre of the board's real length.
constexpr float kBoardUnitsPerCm = 1.3f / 75;

// The templates "Skis001" … "Skis010" under parent, each with its SkisController (noteSkis = its
// place in the list) and its placement on every hero body.
std::vector<engine::GameObject*> BuildBoardTemplates(engine::Engine& engine, engine::GameObject& parent);

}  // namespace game::hero
