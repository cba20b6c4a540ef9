/*
 * Turns the facts of one contact into a TypeCollider in two passes: the contact point in the body
 * collider's frame gives a first answer, then the barrier's type and wall flags may override it.
 * It depends only on the facts passed in.
 */
#include "runner/hero/ContactClassifier.h"

#include <cmath>

namespace game {
namespace {

// The obstacle stands in the lane the hero came from.
bool InOldLane(const ContactFacts& facts) { return std::fabs(facts.objectPosition.x - facts.oldPointX) <= 1.5f; }

}  // namespace

TypeCollider ClassifyContact(const ContactFacts& facts) {
  TypeCollider result = TypeCollider::front;
  if (facts.hasPoint) {
    const engine::Vector3& p = facts.localPoint;
    if (p.y < (facts.rolling ? -0.1f : -0.4f)) {
      result = TypeCollider::bottom;
      // Touching a tall obstacle low down is running into it, not standing on it.
      const float lowEdge = facts.objectScaleY * 0.5f + facts.objectPosition.y - 1.5f;
      // With scale 4 at height 2 the edge is 2 + 2 - 1.5 = 2.5, so a touch at height 1 is head-on
      // and one at 3 stays ground.
      if (facts.isBarrier && facts.typeBarrier != TypeBarrier::neverFall && facts.pointWorldY < lowEdge)
        result = TypeCollider::front;
    } else if (p.x < -0.05f) {
      result = InOldLane(facts) ? TypeCollider::front : TypeCollider::left;
    } else if (p.x > 0.05f) {
      result = InOldLane(facts) ? TypeCollider::front : TypeCollider::right;
    } else {
      const bool behind = facts.objectPosition.z < facts.heroZ;
      const bool neverFallInLane = facts.isBarrier && facts.typeBarrier == TypeBarrier::neverFall && InOldLane(facts);
      if (behind || neverFallInLane) result = TypeCollider::bottom;
    }
  }
  if (!facts.isBarrier) return result;
  if (facts.typeBarrier == TypeBarrier::slowSpeed) return TypeCollider::slower;
  // Wall flags are tested after this, so an alwaysFall wall still ends up as a side contact.
  if (facts.typeBarrier == TypeBarrier::alwaysFall) result = TypeCollider::front;
  if (result == TypeCollider::front || result == TypeCollider::bottom) {
    if (facts.isWallLeft)
      result = TypeCollider::left;
    else if (facts.isWallRight)
      result = TypeCollider::right;
  }
  return result;
}

}  // namespace game
