// Race results reach the score server: the real game races a scripted player on the real rooms
// service, then posts to the real score server program. Each result is counted there once, and the
// online dialog's ranking tab shows it.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "online/race/MessageFindOpponent.h"
#include "online/race/MessageNetwork.h"
#include "online/race/MessageResultOnline.h"
#include "online/race/NetworkMagnager.h"
#include "platform/net/rooms/RoomsServiceProcess.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

#include "online/ScoreServerProgram.h"

namespace plimbury_test {
namespace {

using engine::net::CallTarget;
using engine::net::RemoteCall;
using game::Modules;

// The other player: the calls it gets on view 1 and the copies the game makes.
struct RacePeer : engine::net::RoomsListener {
  RacePeer() {
    client.AddListener(this);
    client.BindView(1, [this](const RemoteCall& call) {
      const auto* text = std::get_if<std::string>(&call.argument);
      calls.push_back(call.method + (text ? " " + *text : ""));
      return true;
    });
  }
  ~RacePeer() override { client.RemoveListener(this); }
  void OnNetworkInstantiate(const engine::net::NetworkCopy& copy) override {
    if (!copy.mine) copies.push_back(copy);
  }
  bool GotMethod(const std::string& method) const {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(method, 0) == 0; });
  }
  engine::net::RoomsClient client;
  std::vector<std::string> calls;
  std::vector<engine::net::NetworkCopy> copies;
};

enum class Ending { won, lost, failed };

class RaceCountsEndToEnd : public ScoreServerTest {
 protected:
  void SetUp() override {
    if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
    ScoreServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    rooms = std::make_unique<RoomsService>();
    ASSERT_FALSE(rooms->Url().empty()) << "the rooms service did not start";
    BootMainScene("device-racer");
    if (HasFatalFailure()) return;
    harness->Settings().Set("rooms.server", rooms->Url());
    manager = harness->FindComponent<game::NetworkMagnager>("NetworkManager");
    ASSERT_NE(manager, nullptr);
    dialog = manager->messageFindBox->GetComponent<game::MessageFindOpponent>()->networkBox->GetComponent<game::MessageNetwork>();
    ASSERT_NE(dialog, nullptr);
    Modules::namePlayOnline = "Gamer";
  }

  engine::net::RoomsClient& Client() { return engine::net::RoomsSystem::Find()->Client(); }

  bool PumpUntil(const std::function<bool()>& done, double seconds = 8) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      harness->StepFrames(1);
      peerTime += 1.0 / 60;
      peer->client.Service(peerTime);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // The game makes a room, the peer joins and answers the start: both are in the race.
  void Race() {
    peer = std::make_unique<RacePeer>();
    ASSERT_TRUE(manager->ConnectService());
    ASSERT_TRUE(peer->client.Connect(rooms->Url(), "v1.0", "Peer"));
    ASSERT_TRUE(PumpUntil([&] { return Client().InsideLobby() && peer->client.InsideLobby(); }));
    ASSERT_TRUE(manager->CreateRoom("", false));
    ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); }));
    ASSERT_TRUE(peer->client.JoinRoom(Client().GetCurrentRoom()->name));
    // Both sides must know the room: the game may see the peer before the peer's join is confirmed.
    ASSERT_TRUE(PumpUntil([&] { return Client().GetCurrentRoom()->PlayerCount() == 2 && peer->client.InRoom(); }));
    ASSERT_TRUE(peer->client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Peer")));
    ASSERT_TRUE(PumpUntil([&] { return Modules::listNamePlayer.size() == 2; }));
    manager->StartGame();
    ASSERT_TRUE(PumpUntil([&] { return peer->GotMethod("SendSyncServer") && !peer->copies.empty(); }));
    ASSERT_NE(peer->client.Instantiate("PreSyncClient", {0, 0, 0}), 0);
    ASSERT_TRUE(peer->client.Call(1, "SendSyncClient", CallTarget::Master));
    ASSERT_TRUE(PumpUntil([&] { return Modules::startViewOnline && peer->GotMethod("SendStartGame"); }));
  }

  void End(Ending ending) {
    switch (ending) {
      case Ending::won: peer->client.LeaveRoom(); break;          // the other player crashed
      case Ending::lost: manager->CancelRoom(); break;            // what the game's own crash does
      case Ending::failed: ASSERT_TRUE(peer->client.TestDrop(Client().LocalActor())); break;  // the service lost the game
    }
    ASSERT_TRUE(PumpUntil([&] { return !Client().InRoom() && Modules::winNow + Modules::loseNow > 0; }, 15));
    // Back to the menu through the result box; the menu's reset posts the score.
    engine::GameObject* box = Modules::resultOnlineBox.Get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return box->ActiveSelf(); }));
    box->GetComponent<game::MessageResultOnline>()->ButtonOkayClick();
    ASSERT_TRUE(PumpUntil([&] { return Modules::statusGame == game::StatusGame::menu && !box->ActiveSelf(); }));
  }

  // The ranking tab, which posts once more and shows the board.
  std::vector<std::string> RankingScores() {
    dialog->Owner().SetActive(true);
    dialog->CallStart();
    dialog->ButtonRanking();
    std::vector<std::string> scores;
    if (!PumpUntil([&] { return dialog->contentFullB->ActiveSelf(); })) return scores;
    engine::GameObject* content = dialog->panelTopMultiPlayer->FindDescendant("Content");
    for (size_t i = 0; content && i < content->ChildCount(); ++i)
      if (engine::GameObject* row = content->GetChild(i); row->ActiveSelf())
        scores.push_back(row->Find("Score")->GetComponent<engine::ui::Text>()->GetText());
    dialog->ButtonCloseBox();
    return scores;
  }

  std::tuple<int, int, int> StoredCounts() {
    SQLite::Database db((folder.Path() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT wins, losses, fails FROM players WHERE idUser = 'device-racer'");
    if (!query.executeStep()) return {-1, -1, -1};
    return {query.getColumn(0).getInt(), query.getColumn(1).getInt(), query.getColumn(2).getInt()};
  }

  std::unique_ptr<RoomsService> rooms;
  std::unique_ptr<RacePeer> peer;
  game::NetworkMagnager* manager = nullptr;
  game::MessageNetwork* dialog = nullptr;
  double peerTime = 0;
};

TEST_F(RaceCountsEndToEnd, EachResultReachesTheServerOnceAndTheRankingShowsTheWin) {
  struct Case {
    Ending ending;
    std::tuple<int, int, int> stored;  // wins, losses, fails on the server afterwards
  };
  // A lost connection also loses the race.
  const Case cases[] = {{Ending::won, {1, 0, 0}}, {Ending::lost, {1, 1, 0}}, {Ending::failed, {1, 2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    Race();
    if (HasFatalFailure()) return;
    End(c.ending);
    if (HasFatalFailure()) return;
    // Posted by the menu's reset, then by the tab: the counts go once and are then cleared.
    EXPECT_EQ(RankingScores(), std::vector<std::string>{"1"}) << "the player's wins on the board";
    EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, 0);
    EXPECT_EQ(StoredCounts(), c.stored);
    peer.reset();
  }
}

}  // namespace
}  // namespace plimbury_test
