// The online dialog and the room box of the real game on the real rooms service, with scripted
// clients as the other players.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/GameBoot.h"
#include "online/race/MessageFindOpponent.h"
#include "online/race/MessageNetwork.h"
#include "online/race/MessageRoom.h"
#include "online/race/NetworkMagnager.h"
#include "platform/net/rooms/RoomsServiceProcess.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "platform/ui/Button.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/AllocationCounter.h"
#include "support/GameHarness.h"
#include "support/PixelRects.h"

namespace plimbury_test {
namespace {

using engine::net::CallTarget;
using engine::net::RemoteCall;
using game::Modules;

// A scripted player: the calls it gets on view 1.
struct Player {
  Player() {
    client.BindView(1, [this](const RemoteCall& call) {
      const auto* text = std::get_if<std::string>(&call.argument);
      calls.push_back(call.method + (text ? " " + *text : ""));
      return true;
    });
  }
  bool GotMethod(const std::string& method) const {
    for (const std::string& call : calls)
      if (call.rfind(method, 0) == 0) return true;
    return false;
  }
  engine::net::RoomsClient client;
  std::vector<std::string> calls;
};

class OnlineDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
    service = std::make_unique<RoomsService>();
    ASSERT_FALSE(service->Url().empty()) << "the rooms service did not start";
    game = std::make_unique<GameHarness>();
    ASSERT_TRUE(game->WaitForScene(game::kFirstScene));
    ASSERT_TRUE(game->WaitForScene("MainGame"));
    game->Settings().Set("rooms.server", service->Url());
    auto* manager = game->FindComponent<game::NetworkMagnager>("NetworkManager");
    ASSERT_NE(manager, nullptr);
    quickMatch = manager->messageFindBox->GetComponent<game::MessageFindOpponent>();
    ASSERT_NE(quickMatch, nullptr);
    ASSERT_TRUE(quickMatch->networkBox);
    dialog = quickMatch->networkBox->GetComponent<game::MessageNetwork>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->roomBox);
    roomBox = dialog->roomBox->GetComponent<game::MessageRoom>();
    Modules::namePlayOnline = "Gamer";
    Modules::nameRoomOnline = "GamerRoom";
  }

  engine::net::RoomsClient& Client() { return engine::net::RoomsSystem::Find()->Client(); }

  // The quick-match box, then its rooms button, as a player reaches the dialog.
  void OpenDialog() {
    quickMatch->Owner().SetActive(true);
    quickMatch->CallStart();
    quickMatch->ButtonRooms();
    ASSERT_TRUE(PumpUntil([&] { return dialog->Owner().ActiveSelf() && Client().InsideLobby(); }));
    EXPECT_FALSE(quickMatch->Owner().ActiveInHierarchy() && !quickMatch->isClose) << "quick match gave way";
  }

  Player& AddPlayer(const std::string& name) {
    players.push_back(std::make_unique<Player>());
    Player& player = *players.back();
    EXPECT_TRUE(player.client.Connect(service->Url(), "v1.0", name));
    EXPECT_TRUE(PumpUntil([&] { return player.client.InsideLobby(); }));
    return player;
  }

  bool PumpUntil(const std::function<bool()>& done, double seconds = 8) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      game->StepFrames(1);
      peerTime += 1.0 / 60;
      for (auto& player : players) player->client.Service(peerTime);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::vector<game::ButtonRoom*> ShownLines() {
    std::vector<game::ButtonRoom*> shown;
    for (auto& line : dialog->lines)
      if (line && line->Owner().ActiveSelf()) shown.push_back(line.Get());
    return shown;
  }
  static void Tap(engine::Component& on) { on.Owner().GetComponent<engine::ui::Button>()->Click(); }

  std::unique_ptr<RoomsService> service;
  std::unique_ptr<GameHarness> game;
  game::MessageFindOpponent* quickMatch = nullptr;
  game::MessageNetwork* dialog = nullptr;
  game::MessageRoom* roomBox = nullptr;
  std::vector<std::unique_ptr<Player>> players;
  double peerTime = 0;
};

TEST_F(OnlineDialogTest, ListsTheFirstTenOfFifteenRoomsAndRefusesATakenName) {
  for (int i = 0; i < 15; ++i) {
    Player& player = AddPlayer("Host" + std::to_string(i));
    ASSERT_TRUE(player.client.CreateRoom("Room" + std::to_string(i)));
    ASSERT_TRUE(PumpUntil([&] { return player.client.InRoom(); }));
  }
  OpenDialog();
  ASSERT_TRUE(PumpUntil([&] { return Client().RoomList().size() == 15 && ShownLines().size() == 10; }, 10))
      << "rooms seen: " << Client().RoomList().size();
  for (game::ButtonRoom* line : ShownLines()) {
    EXPECT_EQ(line->textMember->GetText(), "1/2") << line->nameRoom;
    EXPECT_EQ(line->textName->GetText(), line->nameRoom);
  }
  // All ten lines on the dialog, between the name inputs and the Create and Join buttons.
  const engine::ui::Rect panel = PixelRect(*dialog->panelNetwork->Parent());
  const float inputsBottom = PixelRect(dialog->inputNameRoom->Owner()).y;
  const float buttonsTop = [&] {
    const engine::ui::Rect create = PixelRect(*dialog->textCreate->Owner().Parent());
    return create.y + create.height;
  }();
  for (game::ButtonRoom* line : ShownLines()) {
    const engine::ui::Rect shown = PixelRect(line->Owner());
    EXPECT_TRUE(RectInside(panel, shown)) << line->nameRoom << " " << RectText(shown) << " in " << RectText(panel);
    EXPECT_LE(shown.y + shown.height, inputsBottom) << line->nameRoom << " under the name inputs";
    EXPECT_GE(shown.y, buttonsTop) << line->nameRoom << " above the buttons";
  }

  // A name already taken, with spaces and a separator typed in that the name does not keep.
  dialog->inputNameRoom->SetText("Ro om;3");
  dialog->textCreate->Owner().Parent()->GetComponent<engine::ui::Button>()->Click();
  EXPECT_EQ(dialog->inputNameRoom->GetText(), "Room3");
  EXPECT_TRUE(dialog->quickMessageBox->ActiveSelf());
  EXPECT_EQ(dialog->textContentMessage->GetText(), game::AllLanguages::onlineRoomExists[game::kLangEnglish]);
  EXPECT_FALSE(Client().InRoom());
  game->StepSeconds(1.2f);
  EXPECT_FALSE(dialog->quickMessageBox->ActiveSelf()) << "the message goes after a second";

  // A name of nothing but spaces is refused before anything is sent.
  dialog->inputNamePlay->SetText("   ");
  dialog->ButtonJoinRandom();
  EXPECT_FALSE(Client().InRoom());
  EXPECT_EQ(Modules::namePlayOnline, "Gamer");
}

TEST_F(OnlineDialogTest, JoinsATappedRoomAndTheCreatorKicksAJoiner) {
  Player& host = AddPlayer("Host");
  ASSERT_TRUE(host.client.CreateRoom("HostRoom"));
  ASSERT_TRUE(PumpUntil([&] { return host.client.InRoom(); }));
  OpenDialog();
  ASSERT_TRUE(PumpUntil([&] { return ShownLines().size() == 1; }));

  // The game joins the tapped room; the host answers as a fair game does and the room box shows it.
  Tap(*ShownLines()[0]);
  ASSERT_TRUE(PumpUntil([&] { return host.GotMethod("AskJoinRoom"); }));
  ASSERT_TRUE(host.client.Call(1, "SendJoinRoom", CallTarget::Others, std::string("Host;Gamer")));
  ASSERT_TRUE(PumpUntil([&] { return roomBox->Owner().ActiveSelf() && Modules::listNamePlayer.size() == 2; }));
  game->StepFrames(2);
  EXPECT_EQ(roomBox->textTitleMessage->GetText(), "HostRoom (2/2)");
  EXPECT_EQ(roomBox->nameCompetitor->GetText(), "Host");
  EXPECT_FALSE(roomBox->butKick->Interactable()) << "only the creator may kick";
  roomBox->ButtonClose();
  // Back in the lobby and the box's closing played out before the next room.
  ASSERT_TRUE(PumpUntil([&] { return Client().InsideLobby() && !roomBox->Owner().ActiveSelf(); }));

  // Now the game makes the room and a second player joins it.
  dialog->inputNameRoom->SetText("GameRoom");
  dialog->ButtonCreateRoom();
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom() && roomBox->Owner().ActiveSelf(); }));
  game->StepFrames(2);
  EXPECT_EQ(roomBox->textTitleMessage->GetText(), "GameRoom (1/2)");
  EXPECT_FALSE(roomBox->butKick->Interactable());
  Player& joiner = AddPlayer("Joiner");
  ASSERT_TRUE(joiner.client.JoinRoom("GameRoom"));
  ASSERT_TRUE(PumpUntil([&] { return joiner.client.InRoom(); }));
  ASSERT_TRUE(joiner.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Joiner")));
  ASSERT_TRUE(PumpUntil([&] { return roomBox->nameCompetitor->GetText() == "Joiner"; }));
  EXPECT_EQ(roomBox->textTitleMessage->GetText(), "GameRoom (2/2)");
  ASSERT_TRUE(roomBox->butKick->Interactable());

  // Kick: the joiner is told and leaves, the game leaves after it, and the room is gone.
  Tap(*roomBox->butKick);
  ASSERT_TRUE(PumpUntil([&] { return joiner.GotMethod("SendKickPlayer"); }));
  joiner.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return !Client().InRoom() && !roomBox->Owner().ActiveInHierarchy(); }));
  ASSERT_TRUE(PumpUntil([&] {
    for (const auto& room : joiner.client.RoomList())
      if (room.name == "GameRoom") return false;
    return joiner.client.InsideLobby();
  }));
}

// Two players pressed quick match together: each found no room and made one. Out of the lobby
// neither sees the other's room, so the one alone a few seconds leaves and joins at random.
TEST_F(OnlineDialogTest, TwoQuickMatchesThatEachMadeARoomFindEachOther) {
  quickMatch->Owner().SetActive(true);
  quickMatch->CallStart();
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom() && Client().IsMasterClient(); }))
      << "no room to join: quick match makes one";
  Player& other = AddPlayer("Other");
  ASSERT_TRUE(other.client.CreateRoom(""));
  ASSERT_TRUE(PumpUntil([&] { return other.client.InRoom(); }));

  // The game's quick match keeps looking; the two end up in the other's room, counting down.
  ASSERT_TRUE(PumpUntil([&] {
    const engine::net::CurrentRoom* room = other.client.GetCurrentRoom();
    return room && room->PlayerCount() == 2 && Client().InRoom() && !Client().IsMasterClient();
  }, 15)) << "the two waiting players never met";
  EXPECT_FALSE(quickMatch->isClose);
}

TEST_F(OnlineDialogTest, AGameOfAnotherVersionSeesNoneOfTheseRooms) {
  for (const char* name : {"OldA", "OldB"}) {
    Player& host = AddPlayer(std::string("Host") + name);
    ASSERT_TRUE(host.client.CreateRoom(name));
    ASSERT_TRUE(PumpUntil([&] { return host.client.InRoom(); }));
  }
  players.push_back(std::make_unique<Player>());
  engine::net::RoomsClient& newer = players.back()->client;
  ASSERT_TRUE(newer.Connect(service->Url(), "v1.1", "Newer"));
  ASSERT_TRUE(PumpUntil([&] { return newer.InsideLobby(); }));
  ASSERT_TRUE(newer.CreateRoom("NewRoom"));
  ASSERT_TRUE(PumpUntil([&] { return newer.InRoom(); }));

  game->Settings().Set("rooms.version", "v1.1");
  OpenDialog();
  // Two refreshes of the list: only the room of the game's own version is there.
  ASSERT_TRUE(PumpUntil([&] { return ShownLines().size() == 1; }, 8));
  game->StepSeconds(3.1f);
  PumpUntil([] { return false; }, 0.5);
  ASSERT_EQ(ShownLines().size(), 1u);
  EXPECT_EQ(ShownLines()[0]->nameRoom, "NewRoom");
  EXPECT_EQ(Client().RoomList().size(), 1u);
}

TEST_F(OnlineDialogTest, AnUnansweredStartClosesTheRoomBoxAndSaysSoInTheDialog) {
  OpenDialog();
  dialog->inputNameRoom->SetText("QuietRoom");
  dialog->ButtonCreateRoom();
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom() && roomBox->Owner().ActiveSelf(); }));
  game->StepFrames(2);
  // Open, unchanged: the box does nothing a frame that needs memory.
  const long before = AllocationCount();
  for (int i = 0; i < 200; ++i) roomBox->Update();
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_EQ(roomBox->textTitleMessage->GetText(), "QuietRoom (1/2)");

  Player& joiner = AddPlayer("Joiner");
  ASSERT_TRUE(joiner.client.JoinRoom("QuietRoom"));
  ASSERT_TRUE(PumpUntil([&] { return joiner.client.InRoom(); }));
  ASSERT_TRUE(joiner.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Joiner")));
  ASSERT_TRUE(PumpUntil([&] { return roomBox->textTitleMessage->GetText() == "QuietRoom (2/2)"; }));
  // Start; the joiner never answers.
  Tap(*roomBox->butStart);
  ASSERT_TRUE(PumpUntil([&] { return joiner.GotMethod("SendSyncServer"); }));
  game->StepSeconds(10.5f);
  ASSERT_TRUE(PumpUntil([&] { return !Client().InRoom() && !roomBox->Owner().ActiveInHierarchy(); }));
  EXPECT_TRUE(dialog->Owner().ActiveSelf());
  EXPECT_TRUE(dialog->quickMessageBox->ActiveSelf());
  EXPECT_EQ(dialog->textContentMessage->GetText(), game::AllLanguages::onlineNoAnswer[game::kLangEnglish]);
  EXPECT_FALSE(Modules::startViewOnline);
}

}  // namespace
}  // namespace plimbury_test
