#pragma once
// Keeps a real-time loop at a target frame rate with vertical sync off: Wait sleeps out what is
// left of the frame's slot and returns the real time since the previous frame, for Engine::Step.
// A rate of 0 runs unpaced. A late frame does not make the next ones hurry (no catch-up bursts).
#include <chrono>

namespace engine::render {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond = 60) { SetTargetFrameRate(framesPerSecond); }
  void SetTargetFrameRate(int framesPerSecond);
  // Seconds since the previous call (the first call: one slot, or 1/60 s unpaced).
  float Wait();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration slot_{};
  Clock::time_point next_{};
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace engine::render
