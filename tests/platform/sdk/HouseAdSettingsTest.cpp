// The list of house adverts from the settings: names with weights, bad entries skipped with a
// warning, and the full-screen switch.
#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using engine::sdk::HouseAdSettings;

// Joins the parsed entries as "name:weight" with single spaces, so one string comparison checks
// names, weights and order together.
std::string Listed(const std::string& text) {
  std::string out;
  for (const auto& advert : HouseAdSettings::ParseList(text))
    out += (out.empty() ? "" : " ") + advert.name + ":" + std::to_string(advert.weight);
  return out;
}

// A bad entry is dropped without losing its neighbours. In the last row the negative weight and
// the empty name go, while 99999 stays and is cut to 1000.
TEST(HouseAdSettings, ReadsNamesAndWeightsAndSkipsBadEntries) {
  const struct {
    const char* text;
    const char* listed;
    bool warns;
  } cases[] = {
      {"hero:3, board:2,race:1 , goals", "hero:3 board:2 race:1 goals:1", false},
      {"", "", false},
      {"hero:0, board", "board:1", false},  // a weight of 0 leaves it out
      {"hero:x, board:2", "board:2", true},
      {"hero:-1, :4, board:99999", "board:1000", true},
  };
  for (const auto& c : cases) {
    // A fresh capture for each row keeps one row's warnings from counting in the next.
    LogCapture log;
    EXPECT_EQ(Listed(c.text), c.listed) << c.text;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns) << c.text;
  }
}

TEST(HouseAdSettings, TheFullScreenSwitchAndTheDefaultList) {
  engine::Settings settings;
  // With nothing set, the full-screen advert is on and a built-in list of four applies.
  EXPECT_TRUE(HouseAdSettings::Read(settings).interstitialOn);
  EXPECT_EQ(HouseAdSettings::Read(settings).adverts.size(), 4u);
  settings.Set("ads.interstitial", "0");
  settings.Set("ads.house", "race:1");
  const HouseAdSettings read = HouseAdSettings::Read(settings);
  EXPECT_FALSE(read.interstitialOn);
  // This must stop the test on a wrong size, because the next line indexes the first entry.
  ASSERT_EQ(read.adverts.size(), 1u);
  EXPECT_EQ(read.adverts[0].name, "race");
}

}  // namespace
}  // namespace plimbury_test
