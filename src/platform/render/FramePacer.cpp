/*
 * Paces against a deadline that moves on by whole slots, not from the wake-up time, so small
 * oversleeps do not add up. The first call only starts the clocks.
 */
#include "platform/render/FramePacer.h"

#include <thread>

namespace engine::render {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
  slot_ = framesPerSecond > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                              : Clock::duration::zero();
}

float FramePacer::Wait() {
  if (!started_) {
    started_ = true;
    last_ = Clock::now();
    next_ = last_ + slot_;
    const double first = slot_.count() > 0 ? std::chrono::duration<double>(slot_).count() : 1.0 / 60;
    return static_cast<float>(first);
  }
  // At 100 frames per second, a call 5 ms late sets the next deadline 10 ms after the old one; a
  // call 15 ms late sets it 10 ms from now.
  if (slot_.count() > 0) {
    const Clock::time_point now = Clock::now();
    if (now < next_) std::this_thread::sleep_until(next_);
    // Behind by more than a slot: start counting again from now rather than rushing.
    next_ = (now > next_ + slot_ ? Clock::now() : next_) + slot_;
  }
  const Clock::time_point now = Clock::now();
  const float elapsed = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return elapsed;
}

}  // namespace engine::render
