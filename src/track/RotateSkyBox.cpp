/*
 * Derives the sky's angle afresh from engine time each frame, so no rounding error builds up from
 * frame to frame.
 */
#include "track/RotateSkyBox.h"

#include "platform/core/Engine.h"
#include "state/Modules.h"

namespace game {

void RotateSkyBox::Update() {
  const bool turning = Modules::reducedEffect == 0 || Modules::reducedEffect == 1;
  if (!myMatSky || !turning) return;
  // The angle is not wrapped: at speed 1, 400 seconds give 400.
  const double angle = engine::Engine::Get().Time().time * static_cast<double>(speed);
  myMatSky->SetFloat("_Rotation", static_cast<float>(angle));
}

}  // namespace game
