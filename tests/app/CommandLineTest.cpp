// Flags the game accepts and the ones it refuses with a usage line.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryFlag) {
  std::string error;
  // Flags with a value take it from the next argument, while --headless and --autoplay stand
  // alone.
  auto line = game::app::ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--fixed-dt", "0.0166667",
                                     "--seconds", "30", "--report", "r.json", "--autoplay", "--lang", "JP",
                                     "--screenshot", "s.png", "--score-server", "http://127.0.0.1:1",
                                     "--autoplay-continue", "no", "--autoplay-lapses", "0", "--window-size", "1080x1920",
                                     "--notify", "1", "--autoplay-race-crash", "4.5"},
                                    error);
  // Stops the test here on a refused line, since the checks below dereference the result.
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->headless);
  EXPECT_TRUE(line->autoplay);
  EXPECT_EQ(line->dataDir, "/tmp/x");
  EXPECT_EQ(line->seed, 42u);
  EXPECT_FLOAT_EQ(*line->fixedDt, 0.0166667f);
  EXPECT_FLOAT_EQ(*line->seconds, 30);
  EXPECT_EQ(line->reportFile, "r.json");
  EXPECT_EQ(line->lang, "JP");
  EXPECT_EQ(line->scoreServer, "http://127.0.0.1:1");
  EXPECT_FALSE(line->autoplayContinue);
  EXPECT_EQ(line->autoplayLapses, 0);
  // The size splits at the x, width first: 1080x1920 gives 1080 and 1920.
  EXPECT_EQ(line->windowWidth, 1080);
  EXPECT_EQ(line->windowHeight, 1920);
  EXPECT_EQ(line->notifyId, 1);
  EXPECT_FLOAT_EQ(*line->autoplayRaceCrash, 4.5f);

  // Parsed as a second line because --replay is refused together with --autoplay, which the first
  // one carries.
  auto replay = game::app::ParseCommandLine({"--replay", "run.plrp", "--replays-dir", "/tmp/r", "--headless"}, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->replayFile, "run.plrp");
  EXPECT_EQ(replay->replaysDir, "/tmp/r");
}

TEST(CommandLine, RefusesUnknownAndMalformedFlags) {
  // Each row is a whole command line that must fail: a missing value, a wrong sign, text after a
  // number as in 12x, or a size out of range. "nan" needs its own row because it compares false
  // with every limit. In the last row both flags are well formed and only the pair is refused.
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--seed"},          {"--seed", "-3"},        {"--seed", "12x"}, {"--fixed-dt", "0"},
      {"--fixed-dt", "abc"}, {"--seconds", "-1"}, {"--seconds", "nan"}, {"--data-dir"},    {"--report", ""},
      {"--autoplay-continue", "maybe"}, {"--autoplay-lapses", "-2"}, {"--fixed-dt", "0.0009"}, {"--fixed-dt", "1e-9"},
      {"--window-size", "1080"}, {"--window-size", "1080x"}, {"--window-size", "x1920"}, {"--window-size", "100x800"},
      {"--window-size", "480x9000"}, {"--window-size", "-480x800"}, {"--notify", "0"}, {"--notify", "one"},
      {"--notify"}, {"--autoplay-race-crash", "-1"}, {"--autoplay-race-crash", "soon"},
      {"--replay"}, {"--replay", "r.plrp", "--autoplay"},
  };
  for (const auto& args : bad) {
    // Fresh for each row, so a message left by an earlier row can't satisfy the check that this
    // one explains itself.
    std::string error;
    EXPECT_FALSE(game::app::ParseCommandLine(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // Together with the refused 0.0009 above, this pins the limit between the two and shows that
  // 0.001 itself is accepted.
  EXPECT_TRUE(game::app::ParseCommandLine({"--fixed-dt", "0.001"}, error)) << "the shortest frame allowed";
}

}  // namespace
