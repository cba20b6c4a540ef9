#include "track/CurvedController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/Modules.h"

namespace game {

void CurvedController::Awake() {
  myCurved = Owner().GetComponent<engine::render::WorldBendController>();
  if (!myCurved) engine::Log::Warning("the world bending object has no bend controller: the world stays flat");
  // Bending switched off: the settings box shows the object again when the player switches it on.
  if (Modules::curvedWorld == 0) Owner().SetActive(false);
}

void CurvedController::FixedUpdate() {
  if (Modules::statusGame != StatusGame::play) return;
  // Reduced motion: the world keeps the bend it has and does not sway.
  if (Modules::reducedMotion == 1) return;
  engine::render::WorldBendController* controller = myCurved.Get();
  if (!controller) return;
  engine::render::WorldBend& bend = controller->bend;
  DriveChannel(bend.bendX, mesRunXBend, valueXBend, minXBend, maxXBend, speedXBend);
  DriveChannel(bend.bendY, mesRunYBend, valueYBend, minYBend, maxYBend, speedYBend);
  DriveChannel(bend.biasX, mesRunXBias, valueXBias, minXBias, maxXBias, speedXBias);
  DriveChannel(bend.biasY, mesRunYBias, valueYBias, minYBias, maxYBias, speedYBias);
}

void CurvedController::DriveChannel(float& current, bool& running, float& change, float min, float max,
                                    const engine::Vector2& speed) {
  if (!running) {
    // The rate is fixed at the speed of this moment; a faster game drifts faster from the next draw.
    change = engine::Engine::Get().CosmeticRand().Range(speed.x, speed.y) * Modules::speedGame;
    running = true;
    return;
  }
  current += change;
  if (current > max) {
    current = max;
    running = false;
  } else if (current < min) {
    current = min;
    running = false;
  }
}

}  // namespace game
