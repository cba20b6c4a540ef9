#pragma once
// The item models hung on a hero's body while a power-up runs (sneakers, magnet, jetpack, hoverbike),
// each a template carrying where it sits on every hero body.
#include <vector>

#include "platform/core/GameObject.h"
#include "state/ItemAddHero.h"

namespace game::hero {

struct HeroItemTemplates {
  engine::GameObject* shoeLeft = nullptr;
  engine::GameObject* shoeRight = nullptr;
  engine::GameObject* magnet = nullptr;
  engine::GameObject* rocket = nullptr;
  engine::GameObject* cable = nullptr;
};

// One placement on the bone for every body kind. An item that grows with the body scales with each
// kind's figure; one that does not (a board) keeps its own size under every hero.
std::vector<SetupItemBody> OnEveryBody(const char* bone, const engine::Vector3& point, const engine::Vector3& angle,
                                       const engine::Vector3& scale, bool growWithBody);

HeroItemTemplates BuildHeroItemTemplates(engine::Engine& engine, engine::GameObject& parent);

}  // namespace game::hero
