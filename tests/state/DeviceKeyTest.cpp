// The identifier that keys the saved values across launches of one install, when its device-id file
// is kept, lost, or replaced: the player's progress reads back or is left untouched, never mixed.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "content/GameBoot.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace game {
namespace {

using plimbury_test::GameHarness;
using plimbury_test::HarnessOptions;

constexpr const char* kKeyedMachineId = "3c1d5e0f9a8b47c6b2d1e0f9a8b7c6d5";
// What this version and earlier ones derive from kKeyedMachineId.
constexpr const char* kDerivedIdentifier = "290133d2b6c24aaea917f72f40762e13aacba98a";
constexpr const char* kEarlierIdentifier = "78fee4151967a5f150555cf3edf60508b8d3bbac";
constexpr const char* kOwnIdentifier = "0123456789abcdef0123456789abcdef01234567";  // a kept identifier of another origin
constexpr int kKeyedCoins = 1234;

struct KeyedInstall {
  plimbury_test::TempDir root;
  std::filesystem::path data = root.Path() / "data";
  std::filesystem::path deviceId = data / "device-id";

  KeyedInstall() { std::ofstream(root.Path() / "machine-id") << kKeyedMachineId << "\n"; }
  HarnessOptions Options() const {
    HarnessOptions options;
    options.dataDir = data;
    options.device.machineIdFiles = {root.Path() / "machine-id"};
    return options;
  }
  void SetDeviceId(const char* identifier) const {
    std::filesystem::create_directories(data);
    if (identifier)
      std::ofstream(deviceId) << identifier << "\n";
    else
      std::filesystem::remove(deviceId);
  }
  std::string DeviceIdFile() const {
    std::string line;
    std::getline(std::ifstream(deviceId), line);
    return line;
  }
};

class DeviceKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModules(); }
  void TearDown() override { ResetModules(); }
};

TEST_F(DeviceKeyTest, TheSavesKeepTheIdentifierTheyWereMadeUnder) {
  struct Case {
    const char* name;
    std::optional<const char*> savedUnder;  // the device-id of the launch that saved; nullopt: no saves
    const char* nextDeviceId;               // the file at the next launch; nullptr: lost
    const char* identifier;                 // the next launch's identifier
    int coins;                              // what it reads
    const char* error;                      // the error line it logs; nullptr: none
  };
  const Case cases[] = {
      {"an install with neither file nor saves", std::nullopt, nullptr, kDerivedIdentifier, 0, nullptr},
      {"saves of an earlier version, file lost", kEarlierIdentifier, nullptr, kEarlierIdentifier, kKeyedCoins, nullptr},
      {"saves of this version, file lost", kDerivedIdentifier, nullptr, kDerivedIdentifier, kKeyedCoins, nullptr},
      {"saves of an earlier version, file kept", kEarlierIdentifier, kEarlierIdentifier, kEarlierIdentifier, kKeyedCoins, nullptr},
      {"saves under a random identifier, file lost", kOwnIdentifier, nullptr, kDerivedIdentifier, 0, "none of the"},
      // The file names the install: it is never swapped, even when the saves say otherwise.
      {"saves of an earlier version, another file kept", kEarlierIdentifier, kOwnIdentifier, kOwnIdentifier, 0, "none of the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyedInstall install;
    if (c.savedUnder) {
      install.SetDeviceId(*c.savedUnder);
      GameHarness harness(install.Options());
      ASSERT_TRUE(harness.WaitForScene(kMainScene));
      ASSERT_EQ(harness.Device().UniqueIdentifier(), *c.savedUnder);
      Modules::totalCoin = kKeyedCoins;
      Modules::SaveCoin();
      Modules::totalKey = 7;
      Modules::SaveKey();
    }
    ResetModules();
    install.SetDeviceId(c.nextDeviceId);
    std::optional<plimbury_test::ExpectErrors> expected;
    if (c.error) expected.emplace(c.error);
    plimbury_test::LogCapture log;
    GameHarness harness(install.Options());
    ASSERT_TRUE(harness.WaitForScene(kMainScene));
    EXPECT_EQ(harness.Device().UniqueIdentifier(), c.identifier);
    EXPECT_EQ(install.DeviceIdFile(), c.identifier);
    EXPECT_EQ(Modules::totalCoin, c.coins);
    EXPECT_EQ(log.Contains("identifier of earlier versions"), c.savedUnder == kEarlierIdentifier && !c.nextDeviceId);
  }
}

}  // namespace
}  // namespace game
