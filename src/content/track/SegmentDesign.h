#pragma once
// Track segments as data: every segment design is a table of pieces laid out by lane and distance,
// and every track scene is a look plus an ordered list of segment codes. The segment builder turns
// a design into a template; the way-through check reads the same tables.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "state/Enums.h"

namespace game::track {

// Lanes sit 5 units apart, the hero's lane width; the track is three lanes wide.
inline constexpr float kLaneWidth = 5;
inline constexpr float kHalfTrackWidth = 7.5f;  // the side walls stand just beyond this

// Heights the hero's moves are measured against (its body is about 2 high, 1 when rolling, and a
// normal jump lifts its feet 5 above take-off).
inline constexpr float kLowBarrierHeight = 1.4f;    // jump over
inline constexpr float kHighBarrierBottom = 1.8f;   // roll under
inline constexpr float kHighBarrierTop = 6.5f;      // too high to jump over
inline constexpr float kTrainHeight = 5.5f;         // above a normal jump: reached by a ramp
inline constexpr float kTrainWidth = 3.6f;
inline constexpr float kRampLength = 12;
inline constexpr float kTunnelClearance = 9;        // trains and jumps fit under a tunnel roof
inline constexpr float kCoinSpacing = 2.5f;
inline constexpr float kCoinHeight = 1;             // centre of a coin above its running surface

enum class PieceKind {
  BarrierLow,   // a barricade to jump over
  BarrierHigh,  // a board on posts to roll under
  TrainParked,  // a standing train: a wall in its lane and a roof to run on
  TrainRamp,    // a standing train with a ramp up to its roof at its near end (size counts both)
  TrainMoving,  // a train coming towards the hero; its lane must be left early
  Tunnel,       // a roof over all three lanes (lane ignored)
  CoinLine,     // coins in a straight row, one every kCoinSpacing
  CoinArc,      // coins in an arc rising `rise` above the start height (over a low barrier)
  Item,         // a pick-up place: a power-up, key, box, mission item or challenge letter
  BonusBox,     // a bonus-road reward box
};

struct Piece {
  int lane = 0;           // -1 left, 0 centre, 1 right
  float distance = 0;     // from the segment's near end to the piece's near end
  PieceKind kind = PieceKind::CoinLine;
  float size = 1;         // length along the track
  float height = 0;       // the running surface it stands on (a train roof for roof coins)
  float rise = 0;         // arcs: height of the arc's top above its ends
  TypeItems item = TypeItems::coin;  // for Item pieces
  // The piece is a substitute: it stands hidden in the place of the last piece before it that is
  // not one, and is shown when that piece decides not to appear.
  bool substitute = false;
};

struct SegmentDesign {
  std::string code;  // letters and digits only: saved codes are joined with ";"
  float length = 50;
  bool supportMenu = true;  // may be the resume point (the menu shows the hero on it)
  int percentRan = 0;       // chance of trying an alternate when laid at random
  std::vector<std::string> alternates;  // codes of the same scene that may stand in this slot (see MixDesigns)
  std::vector<Piece> pieces;
};

// Colours of a scene's low-poly look.
struct SceneLook {
  engine::Color ground;
  engine::Color groundStripe;
  engine::Color rail;
  engine::Color wall;
  engine::Color wallTop;
  engine::Color barrier;
  engine::Color barrierStripe;
  engine::Color train;
  engine::Color trainStripe;
  engine::Color trainRoof;
  engine::Color window;
  engine::Color tunnel;
  std::vector<engine::Color> buildings;  // side scenery, picked in turn
  engine::Color sceneryAccent;
};

enum class SceneryStyle { RailYard, Downtown, Harbour, SkyRoad };

struct TrackSceneDesign {
  std::string name;
  bool bonus = false;
  SceneryStyle style = SceneryStyle::RailYard;
  SceneLook look;
  std::vector<SegmentDesign> designs;  // each code once
  std::vector<std::string> slots;      // the scene's codes in slot order; a code may repeat
};

// Where a lane's centre is across the track.
inline float LaneX(int lane) { return static_cast<float>(lane) * kLaneWidth; }

}  // namespace game::track
