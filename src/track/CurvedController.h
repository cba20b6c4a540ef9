#pragma once
// Drives the world bend while a run is played: each of the four bend values drifts at a constant
// random rate until it passes one of its bounds, rests on the bound for a step, then drifts again at
// a newly drawn rate. Sits on the same object as the bend controller; hiding that object (bending
// off in the settings) stops the driving and flattens the world.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"
#include "platform/render/WorldBendController.h"

namespace game {

class CurvedController final : public engine::Component {
  ENGINE_COMPONENT(CurvedController)
 public:
  engine::Ref<engine::render::WorldBendController> myCurved;

  // Bounds of each channel; all zero keeps the world unbent.
  float minXBend = 0, maxXBend = 0;
  float minYBend = 0, maxYBend = 0;
  float minXBias = 0, maxXBias = 0;
  float minYBias = 0, maxYBias = 0;

  // (minimum, maximum) of a channel's change per physics step, before it is scaled by the game speed.
  engine::Vector2 speedXBend{-0.01f, 0.01f};
  engine::Vector2 speedYBend{-0.01f, 0.01f};
  engine::Vector2 speedXBias{-0.01f, 0.01f};
  engine::Vector2 speedYBias{-0.01f, 0.01f};

  // A drift is under way on the channel.
  bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
  // The channel's current change per physics step.
  float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

  void VisitRefs(engine::RefVisitor& visitor) override { visitor(myCurved); }

  void Awake() override;
  void FixedUpdate() override;

 private:
  static void DriveChannel(float& current, bool& running, float& change, float min, float max,
                           const engine::Vector2& speed);
};

}  // namespace game
