#pragma once
// The clocks of one engine. During the per-step hooks deltaTime is the step length.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;           // scaled frame time (the step length inside per-step hooks)
  float unscaledDeltaTime = 0;   // real frame time
  float smoothDeltaTime = 0;     // smoothed scaled frame time
  float fixedDeltaTime = 0.02f;  // physics step length
  float timeScale = 1;
  float maximumDeltaTime = 0.25f;  // most scaled time one frame may owe the physics steps
  double time = 0;                 // scaled engine time since start
  double unscaledTime = 0;
  double fixedTime = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
