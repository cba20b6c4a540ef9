#pragma once
// How a physics contact of the hero counts: from below (ground), from a side, head-on or slowing.
#include "platform/core/Math.h"
#include "runner/hero/HeroEnums.h"
#include "state/Enums.h"

namespace game {

struct ContactFacts {
  bool hasPoint = false;
  engine::Vector3 localPoint{0, 0, 0};  // the last contact point in the body collider's frame
  float pointWorldY = 0;                // the same point's world height
  bool rolling = false;
  bool isBarrier = false;
  TypeBarrier typeBarrier = TypeBarrier::normal;
  bool isWallLeft = false, isWallRight = false;
  engine::Vector3 objectPosition{0, 0, 0};  // the touched object's world position
  float objectScaleY = 1;                   // and its local scale y
  float heroZ = 0;
  float oldPointX = 0;                      // x of the lane the hero came from
};

TypeCollider ClassifyContact(const ContactFacts& facts);

}  // namespace game
