#pragma once
// The simulation runs in frames of one fixed length whatever the display does: a slow window steps
// several at once, a fast one none in some of its frames. This counts the frames owed by real time.
#include <algorithm>

namespace engine {

class FixedFrames {
 public:
  static constexpr double kSeconds = 1.0 / 60;
  // A stall (a debugger, a dragged window) costs time, not a burst of frames.
  static constexpr int kMostAtOnce = 8;

  int Owed(double realSeconds) {
    owed_ += std::max(realSeconds, 0.0);
    int frames = 0;
    // The small slack keeps a frame time of a rounded 1/60 from dropping a frame now and then.
    while (owed_ + 1e-6 >= kSeconds && frames < kMostAtOnce) {
      owed_ -= kSeconds;
      ++frames;
    }
    if (frames == kMostAtOnce) owed_ = std::min(owed_, kSeconds);
    return frames;
  }

 private:
  double owed_ = 0;
};

}  // namespace engine
