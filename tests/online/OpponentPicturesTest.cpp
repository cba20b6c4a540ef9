// What the real main scene wires for a run: the opponents' pictures (from the real score server's
// boards) on the score-to-beat panel and the ladder, and the shared pool's reset at a run's reset.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stb_image_write.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "online/LoadListEnemy.h"
#include "platform/input/InputSystem.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/TestHttpServer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/items/HighItemsController.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/pages/PageMainGame.h"

#include "ScoreServerProgram.h"

namespace plimbury_test {
namespace {

using game::Modules;

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
std::string MakePng(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 180);
  std::string png;
  stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

class OpponentPictures : public ScoreServerTest {
 protected:
  void SetUp() override {
    // The opponents' pictures come from the test's own picture server.
    extraServerArgs = {"--avatar-hosts", pictures.Url("")};
    ScoreServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    BootMainScene("device-wiring");
    harness->Settings().Set("avatar.hosts", pictures.Url(""));
  }

  void Seed(const std::string& id, const std::string& name, int score, const std::string& avatar) {
    const std::string body = "table=usePlimbury&idUser=" + id + "&name=" + name + "&avatar=" + avatar +
                             "&score=" + std::to_string(score) + "&country=VN&win=0&lose=0&fail=0";
    auto answer = client->Post("/PostScoreQZ.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body, "Done");
  }
  bool Wait(const std::function<bool()>& done) { return StepUntilWall(harness->Engine(), done, 8); }

  engine::ui::Image* ScoreToBeatAvatar() const {
    engine::GameObject* panel = Modules::panelHighScoreNow.Get();
    engine::GameObject* avatar = panel ? panel->Find("Avatar") : nullptr;
    return avatar ? avatar->GetComponent<engine::ui::Image>() : nullptr;
  }
  int AvatarWidth() const {
    engine::ui::Image* image = ScoreToBeatAvatar();
    return image && image->GetSprite() && image->GetSprite()->texture ? image->GetSprite()->texture->Width() : 0;
  }

  TestHttpServer pictures;
};

TEST_F(OpponentPictures, OpponentsPicturesReachThePanelAndTheLadderAndTheResetClearsThePool) {
  pictures.Server().Get("/me.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(MakePng(24, 24), "image/png");
  });
  pictures.Server().Get("/bob.png", [this](const httplib::Request&, httplib::Response& response) {
    pictures.HoldUntilReleased();
    response.set_content(MakePng(40, 30), "image/png");
  });
  Seed("bob", "Bob", 1200, pictures.Url("/bob.png"));
  ASSERT_TRUE(Wait([] { return game::LoadListEnemy::Instance()->statusPost; }));
  game::SaveLoadData::SaveData("CodeCountry", "VN", true);
  Modules::totalScore = 1000;
  Modules::fbLinkAvatar = pictures.Url("/me.png");  // the player's own picture, posted with the score
  Modules::gameGuide = "NO";

  // A reset fetches the opponents at or above the best: Bob, then the player's own row.
  main->ResetGame();
  ASSERT_TRUE(Wait([] { return Modules::fbHighScore.size() == 2; })) << Modules::fbHighScore.size() << " opponents";
  EXPECT_EQ(Modules::fbNameEnemy.front(), "Bob");
  harness->Engine().GetSystem<engine::input::InputSystem>()->Tap(240, 400);
  ASSERT_TRUE(harness->StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 5));
  ASSERT_TRUE(Wait([this] { return AvatarWidth() == 24; })) << "the score-to-beat panel shows the first picture";

  // Passing it, the ladder shows the no-avatar picture until Bob's arrives.
  Modules::scorePlayer = 1000.5f;
  ASSERT_TRUE(Wait([this] { return pictures.Holding() == 1; })) << "Bob's picture was asked for";
  ASSERT_NE(Modules::iconAvatarNull, nullptr);
  EXPECT_EQ(ScoreToBeatAvatar()->GetSprite(), Modules::iconAvatarNull);
  pictures.Release();
  EXPECT_TRUE(Wait([this] { return AvatarWidth() == 40; })) << "Bob's picture on the ladder";

  // Air coins of a flight cut short by the end of the run do not float into the menu.
  Modules::mainCharacter->GetComponent<game::HeroPowerUps>()->RunFunctionItem(game::TypeItems::jetpack, 0, false);
  game::HighItemsController* pool = game::HighItemsController::Find();
  ASSERT_NE(pool, nullptr);
  const auto airCoinsShown = [pool] {
    int shown = 0;
    for (const auto& coin : pool->listCoins) shown += coin && coin->ActiveSelf();
    return shown;
  };
  ASSERT_TRUE(harness->StepUntil([&] { return airCoinsShown() > 0; }, 10)) << "the flight lays air coins";
  Modules::statusGame = game::StatusGame::over;
  Modules::HandleGameOver();
  main->ResetGame();
  harness->StepFrames(1);
  EXPECT_EQ(airCoinsShown(), 0);
}

}  // namespace
}  // namespace plimbury_test
