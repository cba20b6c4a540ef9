#pragma once
// One hero template: the shared joints with a body's look, the body collider, the probe markers, the
// clip player with every clip and the HeroController with its tuning.
#include <memory>
#include <string>

#include "content/hero/HeroSkeleton.h"

namespace engine::render {
class Texture;
}

namespace game::hero {

struct HeroDesign {
  std::string idHero;    // the hero's code ("001")
  std::string codeBody;  // the body code item placements are looked up by
  float costHero = 10000;
  int noteHero = 0;
  std::shared_ptr<const engine::render::Texture> iconSale;  // a sale badge, or none
  HeroLook look;
};

// The template object "Hero" + idHero under parent.
engine::GameObject* BuildHeroTemplate(engine::Engine& engine, engine::GameObject& parent, const HeroDesign& design);

}  // namespace game::hero
