/*
 * Turns the argument list into a CommandLine, or into one error line for the user.
 * ParseCommandLine walks the arguments once; a flag with a value takes the next argument through a
 * local helper, and numbers pass ParseFloat or ParseUnsigned before their range is checked. The
 * first problem ends the parse with no result, so a caller gets a full set of options or none.
 * Absent flags leave the struct's defaults, and a repeated flag overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace game::app {

namespace {

constexpr float kShortestFixedDt = 0.001f;

// The whole text must be one finite number: trailing letters as in 1.5s, overflow, inf and nan are
// refused. The empty check is needed because strtof would stop at the terminator at once and the
// text would pass as 0. out changes only on success.
bool ParseFloat(const std::string& text, float& out) {
  errno = 0;
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool ParseUnsigned(const std::string& text, unsigned long long& out) {
  // strtoull accepts a leading minus and wraps, which would turn -1 into the largest value, so a
  // leading sign is refused before it runs.
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0) return false;
  out = value;
  return true;
}

}  // namespace

constexpr unsigned long long kSmallestWindowSide = 120, kLargestWindowSide = 7680;

// This text is separate from the parser, so a new flag has to be added in both places.
const char* UsageText() {
  return "usage: plimbury [--headless] [--paced] [--data-dir DIR] [--seed N] [--fixed-dt S] [--seconds S]\n"
         "                [--autoplay] [--autoplay-continue yes|no] [--autoplay-lapses S] [--autoplay-online quick]\n"
         "                [--autoplay-race-crash S] [--replay FILE] [--replays-dir DIR]\n"
         "                [--report FILE] [--screenshot FILE] [--window-size WxH] [--score-server URL]\n"
         "                [--rooms-server URL] [--notify ID]"
         " [--lang CODE] [--help]";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves i on to the value, so the loop does not take it for a flag next. An empty argument
    // counts as missing, and out is written only when there is a value.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (flag == "--headless") {
      line.headless = true;
    } else if (flag == "--paced") {
      line.paced = true;
    } else if (flag == "--autoplay") {
      line.autoplay = true;
    } else if (flag == "--autoplay-continue") {
      if (!value(text)) return std::nullopt;
      if (text != "yes" && text != "no") {
        error = "--autoplay-continue takes yes or no, not '" + text + "'";
        return std::nullopt;
      }
      line.autoplayContinue = text == "yes";
    } else if (flag == "--autoplay-online") {
      if (!value(text)) return std::nullopt;
      if (text != "quick") {
        error = "--autoplay-online takes quick, not '" + text + "'";
        return std::nullopt;
      }
      // Leaves autoplay itself unset, which is why the replay check after the loop tests both
      // fields.
      line.autoplayOnline = true;
    } else if (flag == "--replay") {
      if (!value(line.replayFile)) return std::nullopt;
    } else if (flag == "--replays-dir") {
      if (!value(line.replaysDir)) return std::nullopt;
    } else if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this, so a bad flag later in the line still ends in an error.
      line.help = true;
    } else if (flag == "--data-dir") {
      if (!value(line.dataDir)) return std::nullopt;
    } else if (flag == "--report") {
      if (!value(line.reportFile)) return std::nullopt;
    } else if (flag == "--screenshot") {
      if (!value(line.screenshotFile)) return std::nullopt;
    } else if (flag == "--window-size") {
      if (!value(text)) return std::nullopt;
      unsigned long long width = 0, height = 0;
      const size_t x = text.find('x');
      // 720x1280 splits at the first x into 720 and 1280. In 720x1280x2 the second x stays in the
      // height part and ParseUnsigned refuses it. The limits also keep both casts to int in range.
      if (x == std::string::npos || !ParseUnsigned(text.substr(0, x), width) ||
          !ParseUnsigned(text.substr(x + 1), height) || width < kSmallestWindowSide || height < kSmallestWindowSide ||
          width > kLargestWindowSide || height > kLargestWindowSide) {
        error = "--window-size takes WIDTHxHEIGHT in pixels, each from " + std::to_string(kSmallestWindowSide) +
                " to " + std::to_string(kLargestWindowSide) + ", not '" + text + "'";
        return std::nullopt;
      }
      line.windowWidth = static_cast<int>(width);
      line.windowHeight = static_cast<int>(height);
    } else if (flag == "--score-server") {
      if (!value(line.scoreServer)) return std::nullopt;
    } else if (flag == "--rooms-server") {
      if (!value(line.roomsServer)) return std::nullopt;
    } else if (flag == "--lang") {
      if (!value(line.lang)) return std::nullopt;
    } else if (flag == "--notify") {
      unsigned long long id = 0;
      if (!value(text)) return std::nullopt;
      // The range is checked on the wide type before the cast to int, so a huge number is reported
      // and not cut down to some other one.
      if (!ParseUnsigned(text, id) || id < 1 || id > 1000) {
        error = "--notify takes a reminder number from 1 to 1000, not '" + text + "'";
        return std::nullopt;
      }
      line.notifyId = static_cast<int>(id);
    } else if (flag == "--seed") {
      unsigned long long seed = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseUnsigned(text, seed)) {
        error = "--seed takes a whole number, not '" + text + "'";
        return std::nullopt;
      }
      line.seed = seed;
    } else if (flag == "--autoplay-lapses") {
      float number = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseFloat(text, number) || number < 0) {
        error = "--autoplay-lapses takes a number of seconds (0 for none), not '" + text + "'";
        return std::nullopt;
      }
      line.autoplayLapses = number;
    } else if (flag == "--autoplay-race-crash") {
      float number = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseFloat(text, number) || number < 0) {
        error = "--autoplay-race-crash takes a number of seconds into the race, not '" + text + "'";
        return std::nullopt;
      }
      // A given 0 is still a set value and differs from leaving the flag out, which keeps the
      // optional empty.
      line.autoplayRaceCrash = number;
    } else if (flag == "--fixed-dt" || flag == "--seconds") {
      float number = 0;
      if (!value(text)) return std::nullopt;
      // Only --fixed-dt has limits at both ends, and 0.001 and 1 themselves pass. --seconds takes
      // any finite number from 0 up.
      bool fixedDt = flag == "--fixed-dt";
      // Frames shorter than a millisecond would turn a session of minutes into hours of frames.
      if (!ParseFloat(text, number) || number < 0 || (fixedDt && (number < kShortestFixedDt || number > 1))) {
        error = flag + (fixedDt ? " takes seconds per frame from 0.001 to 1" : " takes a number of seconds") +
                ", not '" + text + "'";
        return std::nullopt;
      }
      (fixedDt ? line.fixedDt : line.seconds) = number;
    } else {
      error = "unknown flag '" + flag + "'";
      return std::nullopt;
    }
  }
  // A replay plays the recorded player's actions; nobody else plays in it.
  if (!line.replayFile.empty() && (line.autoplay || line.autoplayOnline)) {
    // Testing after the loop catches the pair in either order. The bot's other settings, such as
    // --autoplay-lapses, do not lead here by themselves.
    error = "--replay plays a recorded run and cannot be combined with --autoplay";
    return std::nullopt;
  }
  return line;
}

}  // namespace game::app
