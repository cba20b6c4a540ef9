#pragma once
// A small 2D body for stacked HUD widgets (power-up timers, boost buttons): it falls under its own
// gravity until it rests on its container's floor or on a sibling body below it, so a widget drops
// into a row freed under it. AddForce gives it a kick for one physics step, the way a push from the
// game starts a fall. Positions are the object's local position inside the container; the box is
// `size` wide and tall from the position (bottom-left origin), independent of any scale animation.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class HudSettleBody final : public engine::Component {
  ENGINE_COMPONENT(HudSettleBody)
 public:
  engine::Vector2 size{240, 60};
  float gravity = 2000;  // units per second squared, downwards
  float mass = 1;
  float floorY = 0;      // the container's floor, local units
  bool freezeX = true;   // the columns never drift sideways

  // A force held for one physics step (velocity change force × step ÷ mass).
  void AddForce(engine::Vector2 force);
  const engine::Vector2& Velocity() const { return velocity_; }
  bool Resting() const { return resting_; }

  void FixedUpdate() override;

 private:
  // The highest top of the floor and of the sibling bodies under this one.
  float SupportBelow(float bottom, float left, float right) const;

  engine::Vector2 velocity_{0, 0};
  bool resting_ = false;
};

}  // namespace game
