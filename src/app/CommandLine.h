#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

namespace game::app {

struct CommandLine {
  bool headless = false;
  bool paced = false;               // a headless session keeps to the frame clock as a window does
  bool autoplay = false;
  bool autoplayContinue = true;     // the bot buys continues when it has the keys
  float autoplayLapses = 15;        // mean seconds of play between the bot's lapses; 0: never
  bool autoplayOnline = false;      // the bot races through quick match instead of running alone
  // The bot races once and this many seconds into the race steers into the next train, so it
  // crashes; runs alone after that race. Empty: it steers every race through.
  std::optional<float> autoplayRaceCrash;
  std::string dataDir;              // empty: the user's data folder
  std::optional<unsigned long long> seed;
  std::optional<float> fixedDt;     // seconds per frame; empty: real frame time
  std::optional<float> seconds;     // stop after this much game time
  std::string reportFile;
  std::string replayFile;           // play this replay back instead of a session of the player's
  std::string replaysDir;           // where runs are recorded; empty: "replays" in the data folder
  std::string screenshotFile;
  int windowWidth = 0, windowHeight = 0;  // 0: the portrait reference size
  std::string scoreServer, roomsServer, lang;
  std::optional<int> notifyId;     // show reminder ID on the desktop and exit
  bool help = false;
};

// Parses argv; on a bad flag returns nothing and sets error to a line that names it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace game::app
