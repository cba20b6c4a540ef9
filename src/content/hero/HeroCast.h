#pragma once
// The seven heroes a player can run as, in the order the hero page lists them, and the body kinds
// their item models are placed for.
#include <vector>

#include "content/hero/HeroTemplates.h"

namespace game::hero {

// A body kind: heroes of one kind share where items sit on them. Kinds differ by the figure's
// scale, so items grow or shrink with the body they are on.
struct BodyKind {
  const char* codeBody;
  float scale;
};
const std::vector<BodyKind>& BodyKinds();

// "001" … "007", noteHero = their place in the list, prices rising from the free first hero.
std::vector<HeroDesign> HeroCast();

}  // namespace game::hero
