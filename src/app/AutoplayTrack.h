#pragma once
// What the autoplay bot sees of the track ahead: the obstacles and coins of the shown segments,
// by lane and by distance along the track, read from the track's own objects each frame.
#include <utility>
#include <vector>

#include "state/Enums.h"

namespace engine {
class Engine;
class GameObject;
}

namespace game::app {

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

// A pick-up worth going for (a key, a power-up, a box or a goal item), by lane and depth.
struct TrackPickup {
  int lane;
  float z;
  float y;
  int worth;  // in coins
};

// What a pick-up of each kind is worth to the bot, in coins; 0 for kinds it does not go for.
int PickupWorth(game::TypeItems kind);

class AutoplayTrack {
 public:
  AutoplayTrack();
  // Reads the chain of the scene's "MainCamera"; false when there is none.
  bool Read(engine::Engine& engine);
  const std::vector<TrackObstacle>& Obstacles() const { return obstacles_; }
  const std::vector<TrackCoin>& Coins() const { return coins_; }
  const std::vector<TrackPickup>& Pickups() const { return pickups_; }
  // A view given as it stands, in place of one read from a scene.
  void Set(std::vector<TrackObstacle> obstacles, std::vector<TrackCoin> coins, std::vector<TrackPickup> pickups) {
    obstacles_ = std::move(obstacles);
    coins_ = std::move(coins);
    pickups_ = std::move(pickups);
  }

 private:
  void ReadPickup(const engine::GameObject& piece);

  std::vector<TrackObstacle> obstacles_;
  std::vector<TrackCoin> coins_;
  std::vector<TrackPickup> pickups_;
};

int LaneOfX(float x);

}  // namespace game::app
