#pragma once
// What pick-ups and obstacles share when a segment starts them: whether the game phase lets them
// appear at a depth, the percent draws, and standing in an alternative when they do not appear.
#include "platform/core/GameObject.h"

namespace game {

// Draws 0..99; true when the number is below percent.
bool PassesChance(int percent);

// The phase rule of a start: in play (or the bonus road while it runs) anything appears; in the
// phases where the hero is about to run (menu, start, balloon flight, the drop from the bonus road)
// only what lies beyond rangeTakeOff; in pause, over and stop nothing. nearDepth is the depth of
// the object's near end.
bool PhaseAllowsStart(float nearDepth);

// The object does not appear: its alternative (if any) is shown and started, and the object hidden.
void UseAlternative(engine::GameObject& self, engine::GameObject* objectOther);

// The hero's world position, or the origin while there is no hero.
engine::Vector3 HeroPosition();

}  // namespace game
