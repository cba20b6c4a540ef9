// The real game program on this machine: an install that lost its device-id file but whose saves
// were made under the identifier of earlier versions keeps that identifier, and its replays name
// the same player as its posts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/device/EarlierDeviceIdentifier.h"
#include "support/ChildProcess.h"
#include "support/ProgramBeside.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string FirstLineOf(const fs::path& path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

// The machine id the game reads, as the program's own device does.
std::string SystemMachineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (std::string line = FirstLineOf(file); !line.empty()) return line;
  return {};
}

int RunGame(const fs::path& data, const std::vector<std::string>& more) {
  std::vector<std::string> args{"--headless", "--data-dir", data.string()};
  args.insert(args.end(), more.begin(), more.end());
  plimbury_test::ChildProcess game(PLIMBURY_GAME_PROGRAM, args);
  const int status = game.Wait(60000);
  EXPECT_EQ(status, 0) << game.ErrorText();
  return status;
}

// The install's own save alphabet, so the saves are read back only under the settings of the install.
struct OwnAlphabet {
  OwnAlphabet() { setenv("PLIMBURY_SAVE_ALPHABET", ".8dc7azFhw1Jl2XjVR4vxOyNEiSMbgrPTU6LHke0AsIQCt_9,3KqpYmDBnZu5Wo;-fG", 1); }
  ~OwnAlphabet() { unsetenv("PLIMBURY_SAVE_ALPHABET"); }
};

TEST(DeviceIdentity, ALostFileKeepsTheIdentifierOfTheSavesInPostsAndReplays) {
  const std::string machineId = SystemMachineId();
  if (!engine::DeriveDeviceIdentifier(machineId)) GTEST_SKIP() << "this machine has no usable machine id";
  OwnAlphabet alphabet;
  const std::string earlier = engine::EarlierVersionsDeviceIdentifier(machineId);
  plimbury_test::TempDir root;
  const fs::path data = root.Path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "device-id") << earlier << "\n";
  ASSERT_EQ(RunGame(data, {"--seconds", "1"}), 0);

  fs::remove(data / "device-id");
  fs::remove_all(data / "replays");
  ASSERT_EQ(RunGame(data, {"--autoplay", "--seed", "3", "--seconds", "14"}), 0);
  EXPECT_EQ(FirstLineOf(data / "device-id"), earlier);
  int replays = 0;
  for (const auto& entry : fs::directory_iterator(data / "replays")) {
    if (!entry.path().filename().string().starts_with("run-")) continue;
    const auto replay = game::app::GameSession::ReadReplayFile(entry.path().string());
    ASSERT_TRUE(replay) << entry.path();
    EXPECT_EQ(replay->player, earlier) << entry.path();
    ++replays;
  }
  EXPECT_GT(replays, 0);
}

}  // namespace
