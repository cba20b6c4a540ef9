#pragma once
// The item models hung on a hero's body while a power-up runs (sneakers, magnet, jetpack, hoverbike)
// and the first board, each a template carrying where it sits on every hero body.
#include "platform/core/GameObject.h"

namespace game::hero {

struct HeroItemTemplates {
  engine::GameObject* shoeLeft = nullptr;
  engine::GameObject* shoeRight = nullptr;
  engine::GameObject* magnet = nullptr;
  engine::GameObject* rocket = nullptr;
  engine::GameObject* cable = nullptr;
  engine::GameObject* board = nullptr;  // the board "001"
};

HeroItemTemplates BuildHeroItemTemplates(engine::Engine& engine, engine::GameObject& parent);

}  // namespace game::hero
