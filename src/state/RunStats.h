#pragma once
// What a session did, counted where it happens and read by the session report and the tests.
// Counting never changes play; reset with the rest of the game state.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The crash kind of a run the watchdog ended because nothing moved any more.
inline constexpr const char* kStuckCrashKind = "stuck";

// What the shop sells, as the report counts its purchases: the six upgrades by item code, then the
// single-use items.
inline constexpr const char* kUpgradePurchaseKinds[] = {"jetpackLevel",   "superSneakerLevel", "coinMagnetLevel",
                                                        "multiplierLevel", "hoverbikeLevel",    "hoverboardLevel"};
inline constexpr const char* kItemPurchaseKinds[] = {"hoverboard", "chestBox", "headStart", "scoreBooster"};
// The character page's purchases: a character, a board.
inline constexpr const char* kHeroPurchaseKinds[] = {"hero", "skis"};

enum class SwipeKind : int { left = 0, right = 1, up = 2, down = 3, doubleTap = 4 };

struct RunStats {
  // Every pick-up kind, timed power-up and crash kind starts entered at 0, so that counting one
  // during a run never adds a map entry (no allocation in a frame); the report shows them all.
  RunStats();

  // Runs and their results.
  int runs = 0;                 // runs started (tap to play)
  float distance = 0;           // distance score of the best run
  int scorePlayer = 0;          // score of the best run
  int coinPlayer = 0;           // coins of the best run
  int segmentsLaid = 0;         // track segments laid ahead of the hero
  std::array<int, 5> swipes{};  // by SwipeKind
  std::vector<std::string> phasesSeen;  // StatusGame names, in order of first entry
  std::vector<std::string> pagesSeen;   // page roots by their Modules names, in order of first showing
  // Crashes, power-ups and pick-ups.
  int crashes = 0;
  int stumbles = 0;
  std::map<std::string, int> crashesByKind;      // TypeFalling names
  std::map<std::string, int> pickups;            // TypeItems names
  std::map<std::string, float> powerUpSeconds;   // TypeItems names of timed power-ups
  int keysCollected = 0;
  // The day's goals: items and letters that counted towards one, and goals completed.
  int missionItems = 0;
  int challengeLetters = 0;
  int missionsCompleted = 0;
  int challengesCompleted = 0;
  std::map<std::string, int> purchases;  // shop purchases, by the kinds above
  int hoverboardsUsed = 0;
  int continues = 0;
  int advertsShown = 0;                    // full-screen adverts and rewarded videos put on screen
  std::map<std::string, int> rewardsPaid;  // watched videos paid, by what they were for
  int runEnds = 0;  // ends of run through HandleGameOver (a page of results follows)
  int chaserCatches = 0;
  // Online races: results, and live pictures sent to and shown from the other player.
  int racesWon = 0, racesLost = 0, racesFailed = 0, picturesSent = 0, picturesReceived = 0;
  double raceSeconds = 0;        // time spent racing
  long long raceBytesSent = 0;   // live pictures and race calls sent, in bytes
  // The game's own work per frame (the wait for the frame's slot left out), for the benchmarks.
  double frameWorkSeconds = 0;
  long long framesWorked = 0;
  float longestStillSeconds = 0;  // longest stretch of a run (pause, pages and boxes aside) without distance
  // Segments laid by whole second of the session, the last kSegmentWindow + 1 seconds kept.
  static constexpr int kSegmentWindow = 60;
  std::array<int, kSegmentWindow + 1> segmentsBySecond{};
  int lastSampledSecond = -1;
  // Stretches of three segments of the normal track in a row, laid one after the other: how many
  // were laid, and how many of them had been laid before in this session (the same three designs
  // in the same order). The bonus road breaks the chain of designs; a reset track does too.
  static constexpr int kStretchMemory = 4096;  // far more than a long session lays
  int segmentStretches = 0;
  int segmentRepeats = 0;
  std::array<std::uint64_t, kStretchMemory> stretchesSeen{};
  std::array<std::uint64_t, 2> lastSegments{};  // the two designs before, 0 after a break
  // Notes a design laid after the ones before it; BreakSegments() starts a new chain (a reset track).
  void NoteSegment(std::string_view code);
  void BreakSegments() { lastSegments = {}; }
  // The codes of the segments laid in the last race from its start (the first kRaceSegmentMemory),
  // so two racers' tracks can be compared. Fixed slots: noting one never allocates.
  static constexpr int kRaceSegmentMemory = 256;
  static constexpr size_t kRaceSegmentCodeSize = 16;
  std::array<std::array<char, kRaceSegmentCodeSize>, kRaceSegmentMemory> raceSegments{};
  int raceSegmentCount = 0;
  void NoteRaceSegment(std::string_view code);
  std::vector<std::string> RaceSegments() const;
  // Window sessions only.
  double fpsMean = 0;

  // Track speed in world units per second at each whole minute of session time (0, 1, 2 ...).
  std::vector<float> speedByMinute;
  // Notes trackSpeed for every whole minute up to `seconds` of session time not noted yet.
  void SampleSpeed(double seconds, float trackSpeed);
  // Notes the segment count for every whole second up to `seconds` of session time.
  void SampleSegments(double seconds);
  // Segments laid in the last kSegmentWindow seconds (all of them in a shorter session).
  int SegmentsLaidInWindow() const;

  // Takes the results of a run that just ended; the best run's figures are kept.
  void EndRun(float runDistance, int runScore, int runCoins) {
    if (runScore > scorePlayer || (runScore == scorePlayer && runDistance > distance)) {
      distance = runDistance;
      scorePlayer = runScore;
      coinPlayer = runCoins;
    }
  }
};

// The one record of this process; ResetGameState() clears it.
RunStats& Stats();
void ResetStats();

}  // namespace game
