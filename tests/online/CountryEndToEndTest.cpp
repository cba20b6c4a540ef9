// The player allows location in the settings box of the real game: the country found through the
// real geocoding stand-in goes out with the next score post to the real score server.
#include <gtest/gtest.h>
#include <httplib.h>

#include "content/GameBoot.h"
#include "online/LoadListEnemy.h"
#include "platform/net/NetTestSupport.h"
#include "platform/ui/UiSystem.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/boxes/MessageSetting.h"

#include "GeoServerProgram.h"
#include "ScoreServerProgram.h"

namespace plimbury_test {
namespace {

class CountryEndToEnd : public ScoreServerTest {};

TEST_F(CountryEndToEnd, AllowingLocationFindsTheCountryForTheNextPost) {
  GeoServerProgram geo;
  std::string problem;
  ASSERT_TRUE(geo.Start(problem)) << problem;

  HarnessOptions options;
  options.boot = false;
  options.device.uniqueIdentifier = "device-hanoi";
  options.device.language = engine::SystemLanguage::English;
  engine::Settings fixed;
  fixed.Set("location.fixed", "21.0285, 105.8048");
  engine::Device::ApplyLocationSettings(options.device, fixed);
  harness = std::make_unique<GameHarness>(options);
  harness->Settings().Set("score.server", "http://127.0.0.1:" + std::to_string(port) + "/");
  harness->Settings().Set("geocode.server", geo.Base());
  auto boot = [this] {
    engine::Engine& engine = harness->Engine();
    EnsureWebSystem(engine);
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    game::Modules::RefreshServerLinks();
  };
  boot();
  if (HasFatalFailure()) return;
  engine::Engine& engine = harness->Engine();

  // Location is off until the player allows it: the language's code, and no question asked.
  EXPECT_EQ(game::SaveLoadData::LoadData("CodeCountry", true), "US");
  EXPECT_TRUE(geo.Requests().empty());

  game::MessageSetting* box = nullptr;
  for (const auto& root : engine.Roots())
    if (!box) box = root->GetComponentInChildren<game::MessageSetting>(true);
  ASSERT_NE(box, nullptr);
  box->Owner().SetActive(true);
  box->StartShowMessage();
  ASSERT_EQ(box->valueLocation->GetText(), "Off");
  LogCapture log;
  box->ButtonLocation();
  EXPECT_EQ(box->valueLocation->GetText(), "On");
  ASSERT_TRUE(StepUntilWall(engine, [] { return game::SaveLoadData::LoadData("CodeCountry", true) == "VN"; }, 8));
  const std::vector<std::string> requests = geo.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].find("/maps/api/geocode/xml?latlng=21.0285,105.8048&sensor=true"), std::string::npos);
  EXPECT_FALSE(log.Contains("21.0285"));

  // The next post carries the country: the player is on the VN board.
  game::Modules::totalScore = 777;
  game::LoadListEnemy* loader = game::LoadListEnemy::Instance();
  ASSERT_NE(loader, nullptr);
  loader->CallStart();
  ASSERT_TRUE(StepUntilWall(engine, [&] { return loader->statusPost; }, 8));
  auto board = client->Post("/GetScoreCountryQZ.php", "table=usePlimbury&limit=30&country=VN",
                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(board);
  EXPECT_NE(board->body.find(";777"), std::string::npos) << board->body;

  // The choice holds for the next start, which looks again by itself.
  harness->Restart();
  boot();
  if (HasFatalFailure()) return;
  EXPECT_EQ(game::Modules::allowLocation, 1);
  ASSERT_TRUE(StepUntilWall(harness->Engine(), [&] { return geo.Requests().size() == 2; }, 8));
}

}  // namespace
}  // namespace plimbury_test
