#pragma once
// What the autoplay bot sees of the track ahead: the obstacles and coins of the shown segments,
// by lane and by distance along the track, read from the track's own objects each frame.
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Avoid: a pick-up the bot leaves alone (the balloon, whose flight does not yet come down in every
// scene).
enum class ObstacleKind { Low, High, Wall, RampTrain, MovingTrain, Avoid };

struct TrackObstacle {
  ObstacleKind kind;
  int lane;
  float nearZ, farZ;    // world depth of its ends (the hero runs at about 0 towards +z)
  float rampEndZ = 0;   // for ramp trains: where the ramp meets the roof
};

struct TrackCoin {
  int lane;
  float z;
  float y;
};

class AutoplayTrack {
 public:
  AutoplayTrack();
  // Reads the chain of the scene's "MainCamera"; false when there is none.
  bool Read(engine::Engine& engine);
  const std::vector<TrackObstacle>& Obstacles() const { return obstacles_; }
  const std::vector<TrackCoin>& Coins() const { return coins_; }

 private:
  std::vector<TrackObstacle> obstacles_;
  std::vector<TrackCoin> coins_;
};

int LaneOfX(float x);

}  // namespace app
