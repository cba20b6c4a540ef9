// The race manager of the real game against a second player on the real rooms service: the second
// player is a bare rooms client the test drives, so it can also send what a fair game never would.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/GameBoot.h"
#include "content/boxes/ResultOnlineScene.h"
#include "misc/ColorBGWinLose.h"
#include "online/race/RunEffectViewEnemy.h"
#include "platform/render/Material.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "online/race/MessageFindOpponent.h"
#include "online/race/MessageResultOnline.h"
#include "online/race/NetworkMagnager.h"
#include "platform/ui/Button.h"
#include "ui/pages/PageMainGame.h"
#include "platform/net/JpegPicture.h"
#include "platform/net/rooms/RoomsServiceProcess.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "state/SaveLoadData.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using engine::net::CallTarget;
using engine::net::RemoteCall;
using game::Modules;
using game::NetworkMagnager;

// A one-colour picture of the given size in JPEG form. The avatar test needs real, decodable
// images whose sizes alone decide whether they are kept.
std::vector<uint8_t> Jpeg(int width, int height) {
  engine::render::Texture picture(width, height);
  picture.Fill(engine::Color{0.2f, 0.6f, 0.4f, 1});
  return engine::net::EncodeJpeg(picture);
}

// The other player: every call it gets on view 1 and every stream frame, in order.
struct Peer : engine::net::RoomsListener {
  // A call is logged as its method name, then a space and the argument when that is a string, such
  // as "AskJoinRoom Gamer". An argument of another type leaves the bare name. The handler captures
  // this, so a Peer must stay where it was built.
  Peer() {
    client.AddListener(this);
    client.BindView(1, [this](const RemoteCall& call) {
      const auto* text = std::get_if<std::string>(&call.argument);
      calls.push_back(call.method + (text ? " " + *text : ""));
      return true;
    });
  }
  // The destructor's body runs before the members go, so client still exists here and drops its
  // pointer to this listener in time.
  ~Peer() override { client.RemoveListener(this); }
  void OnOtherPlayerLeft(const engine::net::RoomPlayer&) override { otherLeft = true; }
  void OnNetworkInstantiate(const engine::net::NetworkCopy& copy) override {
    // The peer's own copies are left out, so copies[0] is the first one the game made, which the
    // tests rely on.
    if (!copy.mine) copies.push_back(copy);
  }
  void OnStreamRead(int viewId, int, const std::vector<uint8_t>& bytes) override { frames.push_back({viewId, bytes}); }
  // Compares the whole entry, argument included. Entries stay in calls for the whole test, so once
  // this is true it remains true and cannot tell a second equal call from the first.
  bool Got(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // Matches the start of an entry only, for calls whose argument the test cannot foresee:
  // "SendStartGame" finds "SendStartGame 4242" whatever the seed.
  bool GotMethod(const std::string& method) const {
    for (const std::string& call : calls)
      if (call.rfind(method, 0) == 0) return true;
    return false;
  }

  engine::net::RoomsClient client;
  std::vector<std::string> calls;
  std::vector<engine::net::NetworkCopy> copies;
  std::vector<std::pair<int, std::vector<uint8_t>>> frames;
  bool otherLeft = false;
};

// Runs the booted game, a local rooms service and the peer in one thread. Nothing moves on the
// game's or the peer's side by itself: a test acts on one side, then pumps until the effect shows
// on the other, and checks the state in Modules. SetUp ends with both clients in the lobby and
// neither in a room, so each test makes its own.
class RaceManagerTest : public ::testing::Test {
 protected:
  // The order counts: the service must run before its address can be put in the settings, and that
  // setting and the player's name must be in place before ConnectService. A failed ASSERT or a
  // skip here keeps the test body from running.
  void SetUp() override {
    if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
    service = std::make_unique<RoomsService>();
    ASSERT_FALSE(service->Url().empty()) << "the rooms service did not start";
    game = std::make_unique<GameHarness>();
    ASSERT_TRUE(game->WaitForScene(game::kFirstScene));
    ASSERT_TRUE(game->WaitForScene("MainGame"));
    game->Settings().Set("rooms.server", service->Url());
    manager = game->FindComponent<NetworkMagnager>("NetworkManager");
    ASSERT_NE(manager, nullptr);
    Modules::namePlayOnline = "Gamer";
    ASSERT_TRUE(manager->ConnectService());
    ASSERT_TRUE(peer.client.Connect(service->Url(), "v1.0", "Peer"));
    ASSERT_TRUE(PumpUntil([&] { return Client().InsideLobby() && peer.client.InsideLobby(); }));
  }

  engine::net::RoomsClient& Client() { return engine::net::RoomsSystem::Find()->Client(); }
  game::MessageFindOpponent* FindBox() { return manager->messageFindBox->GetComponent<game::MessageFindOpponent>(); }
  // The main page's online button, pressed as a player does.
  void PressOnline() {
    // Goes through the scene's root objects and keeps the first page found. The button must be
    // active in the hierarchy before the click, or the test would press something that no player
    // could see.
    game::PageMainGame* page = nullptr;
    for (const auto& root : game->Engine().Roots())
      if (!page) page = root->GetComponentInChildren<game::PageMainGame>(true);
    ASSERT_NE(page, nullptr);
    engine::GameObject* button = page->buttonOnline.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ActiveInHierarchy()) << "the online button shows";
    button->GetComponent<engine::ui::Button>()->Click();
  }

  // A frame of the game and a drain of the peer, with a little real time for the sockets.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 5) {
    // The deadline is in real time because the service answers in real time, while the game's
    // clock moves only by frames. The condition is tested before the clock, so one that already
    // holds costs no frame, and one met by the last pump still counts.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Pump();
    }
    return true;
  }
  void Pump() {
    // Both clocks advance by 1/60 s a pump, however long the pump really takes. Game time can
    // therefore outrun real time: at 5 ms a pump, one real second holds 200 pumps, or about 3.3 s
    // of game time.
    ++pumps;
    game->StepFrames(1);
    peerTime += 1.0 / 60;
    peer.client.Service(peerTime);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Pumps for a stretch of real time with no condition. The tests use it mostly to give something
  // unwanted the chance to happen before they check that it did not.
  void PumpFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) Pump();
  }

  // The game makes the room and the peer joins it; the peer asks to join as a fair game does.
  void GameHostsPeer() {
    // The game must be in its room before the room's name can be read for the peer. Then both
    // views are awaited, since the two clients learn of the join at different moments. The game's
    // answer lists the creator first, hence "Gamer;Peer".
    ASSERT_TRUE(manager->CreateRoom("", false));
    ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); }));
    ASSERT_TRUE(peer.client.JoinRoom(Client().GetCurrentRoom()->name));
    ASSERT_TRUE(PumpUntil([&] { return peer.client.InRoom() && Client().GetCurrentRoom()->PlayerCount() == 2; }));
    ASSERT_TRUE(peer.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Peer")));
    ASSERT_TRUE(PumpUntil([&] { return peer.Got("SendJoinRoom Gamer;Peer"); }));
  }

  // The game's start handshake with the peer answering; ends with both in the race.
  void GameStartsRace() {
    // The call and the copy are awaited together, so copies[0] exists when it is read. The peer
    // then answers in the same form: its own copy first, then SendSyncClient. Only after that does
    // the game set startViewOnline and send SendStartGame, whose seed is unknown here, so only the
    // method is matched.
    manager->StartGame();
    ASSERT_TRUE(PumpUntil([&] { return peer.Got("SendSyncServer") && !peer.copies.empty(); }));
    EXPECT_EQ(peer.copies[0].name, "PreSyncServer(Clone)");
    EXPECT_TRUE(PumpUntil([&] { return !Client().GetCurrentRoom()->open; })) << "the room is closed to newcomers";
    // Instantiate gives the new copy's view id, and 0 means that none was made.
    ASSERT_NE(peer.client.Instantiate("PreSyncClient", {0, 0, 0}), 0);
    ASSERT_TRUE(peer.client.Call(1, "SendSyncClient", CallTarget::Master));
    ASSERT_TRUE(PumpUntil([&] { return Modules::startViewOnline; }));
    ASSERT_TRUE(PumpUntil([&] { return peer.GotMethod("SendStartGame"); }));
  }

  // Null when the scene has no MainCamera or the camera carries no chain, so callers assert on the
  // result before they use it.
  game::TerrainController* Chain() {
    engine::GameObject* camera = game->Find("MainCamera");
    return camera ? camera->GetComponent<game::TerrainController>() : nullptr;
  }
  // The codes of the segments now laid, in the chain's own order, so the front one tells where the
  // track on show begins.
  static std::vector<std::string> LaidCodes(const game::TerrainController& chain) {
    std::vector<std::string> codes;
    for (const auto& segment : chain.listShowTerrain) codes.push_back(segment->codeTerrain);
    return codes;
  }
  // The result scene behind the box: the chosen hero's pose for the result, the colours for it, and
  // no in-run display or opponent panel over it.
  void ExpectResultScene(bool win) {
    // Expects the result box to be up already: the callers wait for it first, because the scene,
    // the pose and the colours are read here once, with no further pumping.
    engine::GameObject* scene = Modules::parentResultOnline.Get();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->ActiveSelf());
    auto* effect = Modules::panelViewEnemy->GetComponent<game::RunEffectViewEnemy>();
    ASSERT_NE(effect, nullptr);
    engine::GameObject* model = effect->modelResultOnline.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->ActiveInHierarchy());
    // Only a part of the name is compared, so whatever else the model's name holds does not
    // matter.
    EXPECT_NE(model->Name().find(win ? "ModelIdleWin" : "ModelIdleLose"), std::string::npos) << model->Name();
    EXPECT_EQ(model->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    const auto* colours = scene->GetComponent<game::ColorBGWinLose>();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->matBackground->Color(), win ? game::kResultWinBackground : game::kResultLoseBackground);
    EXPECT_EQ(colours->matGlow->Color(), win ? game::kResultWinGlow : game::kResultLoseGlow);
    EXPECT_FALSE(Modules::panelViewEnemy->ActiveSelf());
    EXPECT_FALSE(effect->containUIPlay->ActiveSelf());
    EXPECT_TRUE(Modules::panelHighScoreNow->ActiveSelf());
  }

  // Members are destroyed in reverse order, so the peer goes first, then the game, and the service
  // last. Moving service below the others would take it away while the clients still exist.
  std::unique_ptr<RoomsService> service;
  std::unique_ptr<GameHarness> game;
  NetworkMagnager* manager = nullptr;
  Peer peer;
  double peerTime = 0;
  int pumps = 0;
};

// Here the roles are turned round: the peer makes the room and plays the creator's side of the
// handshake by hand, so the test chooses the seed and can see that the game takes it over
// unchanged.
TEST_F(RaceManagerTest, AJoinerTakesTheCreatorsListAndStartsOnItsSeed) {
  ASSERT_TRUE(peer.client.CreateRoom("PeerRoom"));
  ASSERT_TRUE(PumpUntil([&] { return peer.client.InRoom(); }));
  ASSERT_TRUE(Client().JoinRoom("PeerRoom"));
  ASSERT_TRUE(PumpUntil([&] { return peer.Got("AskJoinRoom Gamer"); }));
  ASSERT_TRUE(peer.client.Call(1, "SendJoinRoom", CallTarget::Others, std::string("Peer;Gamer")));
  ASSERT_TRUE(PumpUntil([&] { return Modules::listNamePlayer.size() == 2; }));
  EXPECT_EQ(Modules::listNamePlayer, (game::StringList{"Peer", "Gamer"}));

  // The creator's half of the handshake: the copy, then the call. The game must answer with its
  // own copy and SendSyncClient before the peer may send the start.
  ASSERT_NE(peer.client.Instantiate("PreSyncServer", {0, 0, 0}), 0);
  ASSERT_TRUE(peer.client.Call(1, "SendSyncServer", CallTarget::Others));
  ASSERT_TRUE(PumpUntil([&] { return peer.Got("SendSyncClient") && !peer.copies.empty(); }));
  EXPECT_EQ(peer.copies[0].name, "PreSyncClient(Clone)");
  ASSERT_NE(manager->SyncRead(), nullptr) << "the creator's copy is read";
  // This player's menu stands at its own resume point, in the harbour; the race lays the creator's track.
  game::TerrainController* chain = Chain();
  ASSERT_NE(chain, nullptr);
  // Lays another stretch of track on purpose. Without it the menu might already stand at the first
  // town, and the checks for "RY01" below would pass even if the race laid nothing new.
  Modules::indexTypeTerrain = 2;
  Modules::indexRunTerrain = 5;
  chain->ResetTerrain();
  ASSERT_TRUE(peer.client.Call(1, "SendStartGame", CallTarget::All, std::string("4242")));
  ASSERT_TRUE(PumpUntil([&] { return Modules::startViewOnline && Modules::statusGame != game::StatusGame::menu; }));
  EXPECT_EQ(manager->RaceSeed(), 4242u);
  EXPECT_EQ(chain->indexScenesNow, chain->listIndexScenesNormal.front());
  const std::vector<std::string> raceCodes = game::Stats().RaceSegments();
  ASSERT_FALSE(raceCodes.empty());
  EXPECT_EQ(raceCodes.front(), "RY01") << "the race starts at the first town's start";
  // Nobody steers this hero: its crash must not decide the race this test decides.
  Modules::networkManager = game::ObjectRef();

  // Pictures both ways: the game's arrive as 60 x 80 JPEGs at most ten a second, the peer's are shown.
  const int writer = peer.copies[0].viewId;
  // The peer's views are numbered from its actor number times 1000, so actor 1 would have 1001,
  // 1002 and so on. The first of four candidates that has a copy is taken, and 0 means none was
  // found.
  int peerView = 0;
  for (int k = 1; k < 5 && !peerView; ++k)
    if (auto* copy = peer.client.FindCopy(peer.client.LocalActor() * 1000 + k)) peerView = copy->viewId;
  // The red part changes with each picture: 0.1 for the first, 0.2 for the second, back to 0 at
  // the tenth. Returning true hands the filled bytes to the stream.
  peer.client.SetStreamWriter(peerView, [n = 0](std::vector<uint8_t>& out) mutable {
    engine::render::Texture picture(60, 80);
    picture.Fill(engine::Color{0.1f * float(++n % 10), 0.5f, 0.5f, 1});
    out = engine::net::EncodeJpeg(picture);
    return true;
  });
  // The limit is reckoned in game time, since real time says little about how many frames ran. If
  // 300 pumps fit into the 1.5 s, that is 5 s of game time, and at most 10 * 5 + 3 = 53 new frames
  // may arrive.
  const int pumpsBefore = pumps;
  const size_t framesBefore = peer.frames.size();
  PumpFor(1.5);
  const double seconds = (pumps - pumpsBefore) / 60.0;  // game time: one frame a pump
  ASSERT_GE(peer.frames.size(), 3u);
  // A frame or two captured before the window may still arrive inside it.
  EXPECT_LE(double(peer.frames.size() - framesBefore), 10 * seconds + 3);
  for (const auto& [viewId, bytes] : peer.frames) {
    EXPECT_EQ(viewId, writer);
    EXPECT_NE(engine::net::DecodeJpeg(bytes, {60, 80, true}, "frame"), nullptr);
  }
  EXPECT_GE(manager->PicturesReceived(), 3);

  // The creator leaves mid-race: the game wins once, its third win, and saves the count and the coins.
  Modules::totalWin = 2;
  const int coinsBefore = Modules::totalCoin;
  peer.client.LeaveRoom();
  // The peer does nothing more after leaving, so the game has to count the win and leave the room
  // by itself.
  ASSERT_TRUE(PumpUntil([&] { return Modules::winNow == 1 && !Client().InRoom(); }));
  EXPECT_EQ(Modules::totalWin, 3);
  EXPECT_EQ(Modules::loseNow, 0);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveBonusWinFirst", true), "0;1;3");
  EXPECT_EQ(Modules::totalCoin, coinsBefore + 1000);

  // The win shows over the opponent's panel, then the result box; its button goes back to the menu.
  engine::GameObject* resultBox = Modules::resultOnlineBox.Get();
  ASSERT_NE(resultBox, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return resultBox->ActiveSelf(); }));
  auto* result = resultBox->GetComponent<game::MessageResultOnline>();
  EXPECT_EQ(result->textResult->GetText(), game::AllLanguages::playYouWin[0]);
  EXPECT_EQ(result->textBonus->GetText(), std::string("+1000 ") + game::AllLanguages::playCoins[0]);
  EXPECT_TRUE(result->textTitle->Owner().ActiveSelf());
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(Modules::statusGame, game::StatusGame::stop) << "the winner's hero stops";
  ExpectResultScene(true);
  result->ButtonOkayClick();
  EXPECT_TRUE(PumpUntil([&] { return Modules::statusGame == game::StatusGame::menu && !resultBox->ActiveSelf(); }));
}

// The peer is in the room as a joiner, yet sends the four calls that belong to the creator. Each
// must leave a warning and change nothing: not the room, the list of names or the race.
TEST_F(RaceManagerTest, CallsOnlyTheCreatorMaySendAreDroppedFromTheJoiner) {
  GameHostsPeer();
  LogCapture log;
  // The kick names the game's own actor. Had it been obeyed, the game would be out of its room,
  // which the InRoom check below would show.
  const int gameActor = Client().LocalActor();
  peer.client.Call(1, "SendJoinRoom", CallTarget::Others, std::string("X;Y"));
  peer.client.Call(1, "SendKickPlayer", CallTarget::Others, std::to_string(gameActor));
  peer.client.Call(1, "SendSyncServer", CallTarget::Others);
  peer.client.Call(1, "SendStartGame", CallTarget::All, std::string("1"));
  // Waits for the last of the four calls only. The other three were sent before it, so their
  // warnings are expected to be in the log by then.
  ASSERT_TRUE(PumpUntil([&] { return log.Contains("SendStartGame from player"); }));
  for (const char* call : {"SendJoinRoom from player", "SendKickPlayer from player", "SendSyncServer from player"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, call)) << call;
  EXPECT_TRUE(Client().InRoom());
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(Modules::listNamePlayer, (game::StringList{"Gamer", "Peer"}));
  EXPECT_TRUE(peer.copies.empty()) << "no handshake began";
}

TEST_F(RaceManagerTest, NamesAndPicturesFromThePeerAreCheckedBeforeUse) {
  GameHostsPeer();
  // The semicolon parts the names in the list, so left in, "Gamer;Bo;b" would read as three
  // players. It is dropped with the angle brackets and the line break, and "Bo;b<color=red>\nX"
  // becomes "Bobcolor=redX".
  peer.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Bo;b<color=red>\nX"));
  // The answer to the first ask is already in calls from GameHostsPeer, so the second entry is the
  // one that matters here.
  ASSERT_TRUE(PumpUntil([&] { return peer.calls.size() >= 2; }));
  EXPECT_EQ(peer.calls.back(), "SendJoinRoom Gamer;Bobcolor=redX") << "a second ask replaces the joiner, cleaned";

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool kept;
  };
  // The sizes lie on both sides of the limit. 129 x 40 has far fewer pixels than 128 x 128, 5160
  // against 16384, and is still refused, so the width counts by itself and not the area. The last
  // case is 300 equal bytes that are no JPEG at all.
  const Case cases[] = {
      {"a 128 x 128 avatar", Jpeg(128, 128), true},
      {"a 129 x 40 avatar", Jpeg(129, 40), false},
      {"no picture", std::vector<uint8_t>(300, 0x41), false},
  };
  for (const Case& c : cases) {
    // A fresh capture and an emptied avatar for each case, so neither a picture nor a warning from
    // the case before can satisfy the wait or spoil the count.
    LogCapture log;
    Modules::fbEnemyAvatar = nullptr;
    peer.client.Call(1, "SendSyncAvatar", CallTarget::Others, c.bytes);
    peer.client.Call(1, "SendNullAvatar", CallTarget::Master);  // only a marker that the avatar came first
    ASSERT_TRUE(PumpUntil([&] { return manager->EnemyAvatarKnown() && (c.kept ? bool(Modules::fbEnemyAvatar) : log.Contains("avatar dropped")); })) << c.what;
    EXPECT_EQ(bool(manager->ReceiveImage()), c.kept) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.kept ? 0u : 1u) << c.what;
    // Lets what is still on its way for this case arrive while its own capture is in place, not
    // during the next one.
    PumpFor(0.1);
  }
}

TEST_F(RaceManagerTest, TheCreatorsHandshakeStartsItsRunAndACrashLosesOnce) {
  GameHostsPeer();
  GameStartsRace();
  EXPECT_TRUE(PumpUntil([&] { return Modules::statusGame != game::StatusGame::menu; })) << "the run starts";
  // Far enough along for the track to have moved on.
  PumpFor(2);
  // Both crash in the same frame: each leaves, each side counts one result.
  manager->CancelRoom();
  // No pump comes between the game's leaving and the peer's, so the game handles its own loss with
  // the opponent's departure close behind. That departure must not add a win to the loss already
  // counted.
  peer.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil([&] { return !Client().InRoom() && !peer.client.InRoom(); }));
  // Time for a second result to turn up, if there were one, before the counts are read.
  PumpFor(0.3);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::winNow, 0);
  EXPECT_EQ(Modules::totalWin, 0);
  engine::GameObject* resultBox = Modules::resultOnlineBox.Get();
  ASSERT_TRUE(PumpUntil([&] { return resultBox->ActiveSelf(); }));
  auto* result = resultBox->GetComponent<game::MessageResultOnline>();
  EXPECT_EQ(result->textResult->GetText(), game::AllLanguages::playYouLose[0]);
  EXPECT_FALSE(result->textBonus->Owner().ActiveSelf());
  ExpectResultScene(false);

  // OK does a left run's bookkeeping once, however often it is tapped.
  game::TerrainController* chain = Chain();
  ASSERT_NE(chain, nullptr);
  // Taken before the button is pressed, because going back to the menu lays the track anew. The y
  // part holds the index of the segment reached.
  const engine::Vector4 point = chain->GetPointRunTerrain();
  const std::string chainCodes = chain->listCodeTerrain;
  Modules::runTimeShowInterstitial = 0;
  // The values are chosen so that each rule shows in the numbers. The run's 95 beats the stored 40
  // and replaces it, where adding would give 135. The 12 coins are added once, where a second tap
  // taken in full would make it 24.
  Modules::totalScore = 40;
  Modules::scorePlayer = 95;
  Modules::coinPlayer = 12;
  Modules::autoTapPlay = true;
  const int coinsBefore = Modules::totalCoin;
  engine::GameObject* okay = resultBox->FindDescendant("ButtonOkay");
  ASSERT_NE(okay, nullptr);
  okay->GetComponent<engine::ui::Button>()->Click();
  // The second click follows with no frame between, so the box is still there to take it.
  okay->GetComponent<engine::ui::Button>()->Click();
  EXPECT_EQ(Modules::runTimeShowInterstitial, 1) << "one end of run counted for the adverts";
  EXPECT_EQ(Modules::totalScore, 95);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveScore", true), "95");
  EXPECT_EQ(Modules::totalCoin, coinsBefore + 12);
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), std::to_string(coinsBefore + 12));
  EXPECT_EQ(Modules::indexRunTerrain, engine::RoundToInt(point.y));
  EXPECT_EQ(game::SaveLoadData::LoadData("SaveCodeRunTerrain", true), chainCodes);
  EXPECT_FALSE(Modules::autoTapPlay);
  ASSERT_TRUE(PumpUntil([&] { return Modules::statusGame == game::StatusGame::menu && !resultBox->ActiveSelf(); }));
  EXPECT_FALSE(Modules::parentResultOnline->ActiveSelf()) << "the menu hides the result scene";
  // The next run goes on from where the race stopped, not from the track's start.
  EXPECT_GT(engine::RoundToInt(point.y), 0) << "the race ran past the first segment";
  // The menu has laid its track again by now, and it must stand at the index noted before the
  // click.
  EXPECT_EQ(engine::RoundToInt(chain->GetPointRunTerrain().y), engine::RoundToInt(point.y));
  EXPECT_NE(LaidCodes(*chain).front(), "RY01");
}

TEST_F(RaceManagerTest, AStartTheOtherPlayerNeverAnswersLeavesTheRoomAfterTenSeconds) {
  GameHostsPeer();
  LogCapture log;
  manager->StartGame();
  ASSERT_TRUE(PumpUntil([&] { return peer.Got("SendSyncServer"); }));
  EXPECT_TRUE(manager->HandshakeUnderWay());
  // Steps the game alone, in game time. The 9 s stay inside the 10 s limit, and the further 1.5 s
  // make 10.5 and pass it. The peer is not served meanwhile, which does no harm as it has nothing
  // to answer.
  game->StepSeconds(9);
  EXPECT_TRUE(Client().InRoom());
  game->StepSeconds(1.5f);
  ASSERT_TRUE(PumpUntil([&] { return !Client().InRoom(); }));
  EXPECT_TRUE(log.Contains("did not answer the start within 10 s"));
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(Modules::loseNow + Modules::winNow, 0) << "no race, no result";
}

TEST_F(RaceManagerTest, ALostConnectionMidRaceCountsBrokenOffAndLost) {
  GameHostsPeer();
  GameStartsRace();
  // The service itself cuts the game off, so the game neither asked to leave nor crashed. The one
  // race then counts in two places, as a failure and as a loss, while the peer just sees the other
  // player go.
  ASSERT_TRUE(peer.client.TestDrop(Client().LocalActor()));
  ASSERT_TRUE(PumpUntil([&] { return !Client().IsConnected() && peer.otherLeft; }, 15));
  EXPECT_EQ(Modules::failNow, 1);
  EXPECT_EQ(Modules::loseNow, 1);
  // The hero that lost without crashing stops at the result, so no crash behind the box offers a continue.
  engine::GameObject* resultBox = Modules::resultOnlineBox.Get();
  ASSERT_TRUE(PumpUntil([&] { return resultBox->ActiveSelf(); }));
  EXPECT_EQ(Modules::statusGame, game::StatusGame::stop);
  // The run would have time to crash behind the box in these two seconds. The result box must
  // still be up after them, and the continue box must not have appeared.
  PumpFor(2);
  EXPECT_TRUE(resultBox->ActiveSelf());
  EXPECT_FALSE(Modules::mesSaveMeBox->ActiveSelf());
  ExpectResultScene(false);
}

TEST_F(RaceManagerTest, QuickMatchMakesARoomCountsDownAndStartsTheRace) {
  PressOnline();
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); })) << "no open room: quick match makes one";
  EXPECT_TRUE(Client().IsMasterClient());
  EXPECT_TRUE(manager->messageFindBox->ActiveSelf());
  ASSERT_TRUE(peer.client.JoinRandomRoom());
  ASSERT_TRUE(PumpUntil([&] { return peer.client.InRoom(); }));
  ASSERT_TRUE(peer.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Peer")));
  ASSERT_TRUE(PumpUntil([&] { return peer.Got("SendNullAvatar"); })) << "the game has no avatar";
  // 3 when found, then 2, 1, 0 a second apart (game time), and the handshake at 0.
  std::vector<std::string> shown;
  ASSERT_TRUE(PumpUntil([&] {
    // Looked at once before each frame and noted only when it changes, so a number that stands for
    // a second gives one entry. An inactive counter gives an empty text and is passed over. The
    // text is noted before the end is tested, so the last "0" is not lost.
    const std::string now = FindBox()->numLoading->Owner().ActiveSelf() ? FindBox()->numLoading->GetText() : "";
    if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
    return peer.Got("SendSyncServer");
  }, 10));
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  ASSERT_TRUE(PumpUntil([&] { return !peer.copies.empty(); }));
  ASSERT_NE(peer.client.Instantiate("PreSyncClient", {0, 0, 0}), 0);
  ASSERT_TRUE(peer.client.Call(1, "SendSyncClient", CallTarget::Master));
  ASSERT_TRUE(PumpUntil([&] { return Modules::startViewOnline && !manager->messageFindBox->ActiveSelf(); }));
}

TEST_F(RaceManagerTest, AQuickMatchStartLeftUnansweredSaysSoAndLooksAgain) {
  PressOnline();
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); }));
  // Kept because the game looks again after the failure and may soon be in a new room. Being in
  // some room then proves nothing, so the later wait accepts either no room or one with another
  // name.
  const std::string firstRoom = Client().GetCurrentRoom()->name;
  ASSERT_TRUE(peer.client.JoinRandomRoom());
  ASSERT_TRUE(PumpUntil([&] { return peer.client.InRoom(); }));
  ASSERT_TRUE(peer.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("Peer")));
  // The count-down runs out and the start goes to a peer that never answers it.
  ASSERT_TRUE(PumpUntil([&] { return peer.Got("SendSyncServer"); }, 10));
  game::MessageFindOpponent* box = FindBox();
  EXPECT_FALSE(box->quickMessageBox->ActiveSelf());
  // Half a second beyond the ten the peer has to answer the start.
  game->StepSeconds(10.5f);
  ASSERT_TRUE(PumpUntil([&] { return box->quickMessageBox->ActiveSelf(); }));
  EXPECT_EQ(box->textContentMessage->GetText(), game::AllLanguages::onlineNoAnswer[game::kLangEnglish]);
  // The order of the two tests matters: the current room's name is read only when the game is in a
  // room.
  ASSERT_TRUE(PumpUntil([&] { return !Client().InRoom() || Client().GetCurrentRoom()->name != firstRoom; }));
  PumpFor(0.3);
  EXPECT_TRUE(manager->messageFindBox->ActiveSelf()) << "the box stays to look for another opponent";
  EXPECT_TRUE(box->iconLoading->ActiveSelf());
  EXPECT_FALSE(box->numLoading->Owner().ActiveSelf());
  EXPECT_FALSE(Modules::startViewOnline);
  EXPECT_EQ(Modules::loseNow + Modules::winNow, 0) << "no race, no result";
  game->StepSeconds(game::MessageFindOpponent::kNoAnswerSeconds + 0.2f);
  EXPECT_FALSE(box->quickMessageBox->ActiveSelf()) << "the message goes after a while";
}

TEST_F(RaceManagerTest, TheCountDownStopsWhenTheOpponentLeaves) {
  PressOnline();
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); }));
  ASSERT_TRUE(peer.client.JoinRandomRoom());
  // The peer never sends AskJoinRoom here. Its joining the room is enough to bring up the
  // count-down, and it leaves while the numbers still show.
  ASSERT_TRUE(PumpUntil([&] { return FindBox()->numLoading->Owner().ActiveSelf(); }));
  peer.client.LeaveRoom();
  PumpFor(1.0);
  EXPECT_FALSE(manager->HandshakeUnderWay());
  EXPECT_FALSE(Client().InRoom()) << "a room the opponent left is left too";
  EXPECT_FALSE(peer.Got("SendSyncServer"));
}

TEST_F(RaceManagerTest, ARoomMadeAfterTheQuickMatchBoxClosedIsLeftButTheOnlineDialogsIsKept) {
  PressOnline();
  // Waiting for this flag, and not for InRoom, lets the box close before the game has entered a
  // room. The room that then comes of it must be left again.
  ASSERT_TRUE(PumpUntil([&] { return FindBox()->randomRoom; }));
  // Closed while the failed random join turns into a new room.
  FindBox()->ButtonCloseBox();
  PumpFor(1.0);
  EXPECT_FALSE(Client().InRoom());
  // The same manager now makes a room that was asked for directly. It must stay, with the game
  // alone on the list, so the earlier closing may not leave behind an order to abandon the next
  // room.
  ASSERT_TRUE(manager->CreateRoom("MyRoom", false));
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); }));
  PumpFor(0.3);
  EXPECT_TRUE(Client().InRoom());
  EXPECT_EQ(Modules::listNamePlayer, (game::StringList{"Gamer"}));
}

TEST_F(RaceManagerTest, ASlowConnectionStopsThePicturesButNotTheRace) {
  GameHostsPeer();
  GameStartsRace();
  // Nobody steers this hero: its crash must not end the race before the check is done, nor the
  // watchdog end the crashed run that then waits.
  Modules::networkManager = game::ObjectRef();
  engine::GameObject* watchdog = game->Find("RunWatchdog");
  ASSERT_NE(watchdog, nullptr);
  watchdog->SetActive(false);
  // Pictures must be seen to flow first, or their absence later would prove nothing.
  ASSERT_TRUE(PumpUntil([&] { return peer.frames.size() >= 3; }));
  // Everything the game receives comes 700 ms late: its round trip goes over 500 ms.
  ASSERT_TRUE(peer.client.TestDelay(Client().LocalActor(), 700));
  ASSERT_TRUE(PumpUntil([&] { return Client().GetPing() > 500; }, 6));
  // Pictures sent before the game noticed the delay may still be on their way. They get half a
  // second to arrive before the count is fixed, since the check after it allows not one more.
  PumpFor(0.5);
  const size_t stopped = peer.frames.size();
  PumpFor(1.5);
  EXPECT_EQ(peer.frames.size(), stopped) << "no picture while the round trip is over 500 ms";
  EXPECT_TRUE(Modules::startViewOnline && Client().InRoom()) << "the race goes on";
  ASSERT_TRUE(peer.client.TestDelay(Client().LocalActor(), 0));
  ASSERT_TRUE(PumpUntil([&] { return Client().GetPing() <= 500; }, 6));
  // Three more than at the stop, so the stream is running again and not just delivering one late
  // picture.
  EXPECT_TRUE(PumpUntil([&] { return peer.frames.size() >= stopped + 3; })) << "the pictures come back";
}

TEST_F(RaceManagerTest, StartGameNeedsTwoPlayersAndTheCreator) {
  ASSERT_TRUE(manager->CreateRoom("", false));
  ASSERT_TRUE(PumpUntil([&] { return Client().InRoom(); }));
  // The game is the creator here, so what holds the start back is being alone in the room. A start
  // that went through would have closed the room to newcomers, hence the check that it is still
  // open.
  manager->StartGame();
  PumpFor(0.2);
  EXPECT_FALSE(manager->HandshakeUnderWay());
  EXPECT_TRUE(Client().GetCurrentRoom()->open);
}

}  // namespace
}  // namespace plimbury_test
