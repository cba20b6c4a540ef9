#pragma once
// One hero template: the shared joints with a body's look, the body collider, the probe markers, the
// clip player with every clip and the HeroController with its tuning.
#include <string>

#include "content/hero/HeroSkeleton.h"

namespace game::hero {

struct HeroDesign {
  std::string idHero;    // the hero's code ("001")
  std::string codeBody;  // the body code item placements are looked up by
  float costHero = 10000;
  int noteHero = 0;
  HeroLook look;
};

// The template object "Hero" + idHero under parent.
engine::GameObject* BuildHeroTemplate(engine::Engine& engine, engine::GameObject& parent, const HeroDesign& design);

}  // namespace game::hero
