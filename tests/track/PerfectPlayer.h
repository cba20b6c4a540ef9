#pragma once
// A scripted player that knows the segment tables: each frame it lays the designs of the shown
// segments out in rows one unit deep ahead of the hero, finds the cheapest way through them (fewest
// lane changes) and gives the hero the command that way needs now.
// It reads the track's data and where the chain has laid each segment, never the obstacles' bodies.
#include <string>
#include <vector>

#include "content/track/SegmentDesign.h"

namespace game {
class HeroController;
class TerrainController;
}  // namespace game

namespace plimbury_test {

// How the hero moves at a given track speed, in rows of one unit (the defaults are top speed's).
struct PlayerTiming {
  int laneChangeRows = 11;  // rows both lanes must be clear while crossing
  int jumpLeadRows = 5;     // take off this many rows before a low barrier
  int airRows = 30;         // rows the hero is off the ground after a take-off
  int dropRows = 4;         // rows from take-off before a swipe down can drop the hero under a board
  int rollLeadRows = 8;     // start a roll this many rows before a high barrier
  int rollRows = 25;        // rows a roll lasts
  float trainDrift = 26;    // how far a coming train closes towards the hero before the hero meets it

  static PlayerTiming ForSpeed(float unitsPerSecond, float trainUnitsPerSecond);
};

class PerfectPlayer {
 public:
  enum class Cell { Free, Low, High, Ramp, Roof, Blocked };

  PerfectPlayer(const game::track::TrackSceneDesign& scene, PlayerTiming timing) : scene_(scene), timing_(timing) {}

  // Plans from the hero's place and sends the command the plan needs now, if any (a jump across
  // lanes is a swipe up and a side swipe together).
  void Frame(game::HeroController& hero, const game::TerrainController& chain);

  std::string lastTrouble;  // why the last plan found no way, if it did not

 private:
  static constexpr int kRows = 160;
  static constexpr int kLevels = 2;  // ground, roof

  void LayRows(const game::TerrainController& chain, float heroZ);
  void Mark(int lane, float nearZ, float farZ, Cell cell, float heroZ);
  Cell At(int lane, int row) const;
  // Every row from..to is open ground (or roof); low barriers are allowed in rows lowFrom..lowTo.
  bool Clear(int lane, int from, int to, bool roof, int lowFrom = 0, int lowTo = -1) const;
  int JumpAcrossCost(int row, int lane, int target) const;
  bool Jumpable(int lane, int row) const;
  bool Rollable(int lane, int row) const;
  void Plan();
  int Cost(int row, int lane, int level) const;

  const game::track::TrackSceneDesign& scene_;
  PlayerTiming timing_;
  std::vector<Cell> cells_ = std::vector<Cell>(3 * kRows);
  std::vector<int> cost_ = std::vector<int>(3 * kRows * kLevels);
};

}  // namespace plimbury_test
