// The rooms client against the real rooms service on loopback: two clients meet, call, copy and stream.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/rooms/RoomsClient.h"
#include "platform/net/rooms/RoomsServiceProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace plimbury_test {
namespace {

using engine::net::CallTarget;
using engine::net::RemoteCall;
using engine::net::RoomsClient;

// Only the size of a byte argument goes into the text, so 3000 bytes of 7 become "bytes:3000" and
// their content is not compared. An argument that is neither text nor bytes reads "none", which is
// how a call sent without one appears in the notices.
std::string Describe(const engine::net::CallArgument& argument) {
  if (const auto* text = std::get_if<std::string>(&argument)) return "text:" + *text;
  if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&argument)) return "bytes:" + std::to_string(bytes->size());
  return "none";
}

// Filters without reordering, so a test can check the order of one sender's calls while calls of
// different senders may interleave freely.
std::vector<std::string> From(const std::vector<std::string>& notices, int sender) {
  std::vector<std::string> out;
  for (const std::string& notice : notices)
    if (notice.find(" from " + std::to_string(sender)) != std::string::npos) out.push_back(notice);
  return out;
}

// A client with a listener that writes every notice into one list, in the order it came.
struct Player : engine::net::RoomsListener {
  // The bound handler and the listener entry both hold this object's address, so a Player has to
  // stay where it was built. Both are set up in the constructor body, when the client and the
  // lists already exist.
  Player() {
    client.AddListener(this);
    client.BindView(1, [this](const RemoteCall& call) {
      // False tells the client that the view has no such method. No notice is written, and the
      // first test looks for the resulting warning in the log.
      if (call.method == "Nobody") return false;
      notices.push_back("call " + call.method + " from " + std::to_string(call.sender) + " " + Describe(call.argument));
      return true;
    });
  }
  // The destructor body runs before the members are destroyed, so the client drops its pointer
  // while the listener and its lists are still whole.
  ~Player() override { client.RemoveListener(this); }

  void OnConnectedToService() override { notices.push_back("connected"); }
  void OnJoinedLobby() override { notices.push_back("lobby"); }
  void OnCreatedRoom() override { notices.push_back("created"); }
  void OnJoinedRoom() override { notices.push_back("joined"); }
  void OnLeftRoom() override { notices.push_back("left"); }
  void OnCreateRoomFailed(const engine::net::RoomsFailure& f) override { notices.push_back("create failed " + f.code); }
  void OnJoinRoomFailed(const engine::net::RoomsFailure& f) override { notices.push_back("join failed " + f.code); }
  void OnRandomJoinFailed(const engine::net::RoomsFailure& f) override { notices.push_back("random failed " + f.code); }
  void OnPlayerEnteredRoom(const engine::net::RoomPlayer& p) override { notices.push_back("entered " + std::to_string(p.actor)); }
  void OnOtherPlayerLeft(const engine::net::RoomPlayer& p) override { notices.push_back("other left " + std::to_string(p.actor)); }
  void OnMasterClientSwitched(int actor) override { notices.push_back("master " + std::to_string(actor)); }
  void OnDisconnectedFromService(const std::string&) override { notices.push_back("disconnected"); }
  void OnNetworkInstantiate(const engine::net::NetworkCopy& c) override {
    notices.push_back("copy " + c.name + " of " + std::to_string(c.owner));
  }
  void OnNetworkDestroy(const engine::net::NetworkCopy& c) override { notices.push_back("destroy " + c.name); }
  void OnStreamRead(int viewId, int sender, const std::vector<uint8_t>& bytes) override {
    // The content is kept apart from the notice, which names just the view and the sender, so
    // tests can count frames and compare their bytes.
    streamFrames.push_back(bytes);
    notices.push_back("stream " + std::to_string(viewId) + " from " + std::to_string(sender));
  }

  bool Saw(const std::string& notice) const { return std::find(notices.begin(), notices.end(), notice) != notices.end(); }
  // A notice that never came gets the index notices.size(), after all that did come. An order
  // check with EXPECT_LT therefore fails when the earlier notice is missing, and a result below
  // the size means the notice is there.
  size_t IndexOf(const std::string& notice) const {
    return static_cast<size_t>(std::find(notices.begin(), notices.end(), notice) - notices.begin());
  }

  RoomsClient client;
  std::vector<std::string> notices;
  std::vector<std::vector<uint8_t>> streamFrames;
};

class RoomsClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no test reaches the service pointer
    // while it is still null.
    if (!HaveProgram("node")) GTEST_SKIP() << "node is not installed: the rooms service cannot run";
    service = std::make_unique<RoomsService>();
    // A fatal failure here also stops the test before its body, so Connect can rely on a usable
    // address.
    ASSERT_FALSE(service->Url().empty()) << "the rooms service did not start";
  }

  // Pumps every player's queue, as the engine does once a frame, until done() or 5 s of real time.
  bool PumpUntil(std::vector<Player*> players, const std::function<bool()>& done, double seconds = 5) {
    // The limit is measured in real time, because the service is another process. The condition is
    // checked before the first round, so one that already holds returns true without pumping.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // The clients see their own clock, which moves a sixtieth of a second per round. With a
      // sleep of 2 ms it can run up to about eight times faster than real time.
      now += 1.0 / 60;
      // All players that take part in an exchange must be in the list: a client left out does not
      // get its queue serviced here and its notices do not arrive.
      for (Player* p : players) p->client.Service(now);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // An empty url stands for the fixture's own service. Connect returning true only means the
  // attempt began; the lobby is reached while pumping. The ASSERT macros need a void function, so
  // the helper returns nothing.
  void Connect(Player& player, const std::string& name, const std::string& url = {}) {
    ASSERT_TRUE(player.client.Connect(url.empty() ? service->Url() : url, "v1.0", name));
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.client.InsideLobby(); })) << "no lobby";
  }

  // a creates a room after a failed random join and b joins it at random.
  void Meet(Player& a, Player& b) {
    // Both players are in the lobby before a room exists. The creator a becomes actor 1 and b
    // becomes actor 2, numbers the tests rely on in their notices.
    Connect(a, "A");
    Connect(b, "B");
    ASSERT_TRUE(a.client.JoinRandomRoom());
    // This is a step of its own because a client takes one request at a time: the failed join has
    // to be answered before CreateRoom is accepted.
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.Saw("random failed no_match"); }));
    ASSERT_TRUE(a.client.CreateRoom(""));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
    ASSERT_TRUE(b.client.JoinRandomRoom());
    // Waiting for both sides matters: b may be in the room before a has heard of it, and a late
    // "entered 2" would land in a list the test has just cleared.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.client.InRoom() && a.Saw("entered 2"); }));
  }

  std::unique_ptr<RoomsService> service;
  // Shared by all players and kept between PumpUntil calls, so the time handed to a client never
  // goes backwards within a test.
  double now = 0;
};

TEST_F(RoomsClientTest, TwoPlayersMeetAtRandomAndCallEachOther) {
  Player a, b;
  Meet(a, b);
  // The creator hears it created the room before it joined; the joiner only joined.
  EXPECT_LT(a.IndexOf("created"), a.IndexOf("joined"));
  EXPECT_FALSE(b.Saw("created"));
  EXPECT_TRUE(a.client.IsMasterClient());
  EXPECT_FALSE(b.client.IsMasterClient());
  // Fatal, because the next lines read through the pointer.
  ASSERT_NE(b.client.GetCurrentRoom(), nullptr);
  EXPECT_EQ(b.client.GetCurrentRoom()->name, a.client.GetCurrentRoom()->name);
  EXPECT_EQ(b.client.GetCurrentRoom()->PlayerCount(), 2);

  // Drops the notices of the meeting, so the lists below can be compared as a whole.
  a.notices.clear();
  b.notices.clear();
  ASSERT_TRUE(b.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("B")));
  ASSERT_TRUE(a.client.Call(1, "SendJoinRoom", CallTarget::Others, std::string("A;B")));
  ASSERT_TRUE(a.client.Call(1, "SendStartGame", CallTarget::All));
  ASSERT_TRUE(b.client.Call(1, "SendSyncAvatar", CallTarget::Others, std::vector<uint8_t>(3000, 7)));
  ASSERT_TRUE(a.client.Call(1, "ToMyself", CallTarget::Master));  // the master runs its own call only
  // Waits for the last call that goes each way. Calls of one sender arrive in order, so the
  // earlier ones are there as well.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.Saw("call SendStartGame from 1 none") && a.Saw("call SendSyncAvatar from 2 bytes:3000"); }));
  // Each sender's calls keep their order; a's own All and Master calls run here from the queue.
  EXPECT_EQ(From(a.notices, 1), (std::vector<std::string>{"call SendStartGame from 1 none", "call ToMyself from 1 none"}));
  EXPECT_EQ(From(a.notices, 2), (std::vector<std::string>{"call AskJoinRoom from 2 text:B", "call SendSyncAvatar from 2 bytes:3000"}));
  // The whole list of b is compared: its own call to Others did not come back to it, and a's call
  // to the master did not reach it.
  EXPECT_EQ(b.notices, (std::vector<std::string>{"call SendJoinRoom from 1 text:A;B", "call SendStartGame from 1 none"}));

  LogCapture log;
  // The unknown method is sent before the unknown view. Once the log mentions view 42, the warning
  // about "Nobody" must already have been written.
  ASSERT_TRUE(a.client.Call(1, "Nobody", CallTarget::Others));
  ASSERT_TRUE(a.client.Call(42, "SendStartGame", CallTarget::Others));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return log.Contains("view 42"); }));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown method \"Nobody\""));
  // A text of 61 * 1024 = 62464 characters is refused by Call itself, so there is nothing to pump
  // for.
  EXPECT_FALSE(a.client.Call(1, "Huge", CallTarget::Others, std::string(61 * 1024, 'x')));
}

TEST_F(RoomsClientTest, CopiesArriveBeforeLaterCallsStreamAndGoWithTheirOwner) {
  Player a, b;
  Meet(a, b);
  a.notices.clear();
  b.notices.clear();
  const int view = a.client.Instantiate("PreSyncServer", {0, 0, 0});
  // The lookups, the stream notice and the Destroy call below use 1001 literally, so the number is
  // pinned here first.
  EXPECT_EQ(view, 1001);
  // Sent after the copy by the same player, so its arrival on b proves that the copy had its
  // chance to arrive first.
  ASSERT_TRUE(a.client.Call(1, "SendSyncServer", CallTarget::Others));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.Saw("call SendSyncServer from 1 none"); }));
  // The owner hears of its own copy too, under the name with "(Clone)" added.
  EXPECT_EQ(a.notices.front(), "copy PreSyncServer(Clone) of 1");
  EXPECT_LT(b.IndexOf("copy PreSyncServer(Clone) of 1"), b.IndexOf("call SendSyncServer from 1 none"));
  ASSERT_NE(b.client.FindCopy(1001), nullptr);
  EXPECT_EQ(b.client.FindCopy(1001)->name, "PreSyncServer(Clone)");

  // The writer changes its frame every call; the same frame twice in a row is not sent again.
  int frame = 0;
  // Calls 1 to 4 write four different frames and each later call repeats the fourth. The lambda
  // counts in a local variable by reference, so that variable has to live as long as the writer is
  // in use.
  a.client.SetStreamWriter(view, [&](std::vector<uint8_t>& out) {
    ++frame;
    out.assign(3000, static_cast<uint8_t>(frame < 4 ? frame : 4));
    return true;
  });
  // At frame 8 the writer has offered the fourth content five times, so repeats have really been
  // tried before the count is checked.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return frame >= 8 && b.streamFrames.size() >= 4; }));
  // The condition never holds, so this pumps for 0.3 s of real time and returns false, which is
  // expected and ignored. A repeated frame sent by mistake would show up as a fifth.
  PumpUntil({&a, &b}, [] { return false; }, 0.3);
  ASSERT_EQ(b.streamFrames.size(), 4u);
  EXPECT_EQ(b.streamFrames.back(), std::vector<uint8_t>(3000, 4));
  EXPECT_TRUE(b.Saw("stream 1001 from 1"));

  // b's own copy can only be destroyed by b; when a leaves, its copy goes on b and b is the master.
  EXPECT_FALSE(b.client.Destroy(1001));
  a.client.LeaveRoom();
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.Saw("master 2") && a.client.InsideLobby(); }));
  // The copies of a leaving player go before the notice that it left.
  EXPECT_LT(b.IndexOf("destroy PreSyncServer(Clone)"), b.IndexOf("other left 1"));
  EXPECT_TRUE(b.client.IsMasterClient());
  // The leaver loses its copy as well, and it returns to the lobby without a "disconnected"
  // notice.
  EXPECT_TRUE(a.Saw("destroy PreSyncServer(Clone)"));
  EXPECT_LT(a.IndexOf("left"), a.notices.size());
  EXPECT_FALSE(a.Saw("disconnected"));
  EXPECT_EQ(b.client.FindCopy(1001), nullptr);
}

TEST_F(RoomsClientTest, ADroppedPlayerIsLostAndTheOtherSeesItLeave) {
  Player a, b;
  Meet(a, b);
  // 2 is b's actor number, so b is cut off without having asked to leave.
  ASSERT_TRUE(a.client.TestDrop(2));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Saw("other left 2") && b.Saw("disconnected"); }));
  EXPECT_FALSE(b.Saw("left")) << "a lost connection is not also a left room";
  EXPECT_FALSE(b.client.IsConnected());
  EXPECT_FALSE(b.client.InRoom());
  // The room lives on with a alone in it.
  EXPECT_EQ(a.client.GetCurrentRoom()->PlayerCount(), 1);
  // The ping stays at zero until an answer has been measured, so this is waited for.
  EXPECT_TRUE(PumpUntil({&a}, [&] { return a.client.GetPing() > 0; }, 3)) << "the service answers the pings";
}

TEST_F(RoomsClientTest, RefusedRequestsComeBackAsFailedNotices) {
  Player a, b;
  Connect(a, "A");
  Connect(b, "B");
  // The lobby list does not stop this request: it is accepted, and the refusal comes back later as
  // a notice.
  ASSERT_TRUE(b.client.JoinRoom("Nowhere"));
  ASSERT_TRUE(PumpUntil({&b}, [&] { return b.Saw("join failed missing"); }));
  // Refused before a request is made, which leaves a free to create "Taken" on the next line.
  EXPECT_FALSE(a.client.CreateRoom("bad;name"));
  ASSERT_TRUE(a.client.CreateRoom("Taken"));
  EXPECT_FALSE(a.client.CreateRoom("Second")) << "one request at a time";
  // The refusals below are decided from b's copy of the room list, so the list has to show the
  // room first.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    return a.client.InRoom() && !b.client.RoomList().empty() && b.client.RoomList().front().name == "Taken";
  }));
  EXPECT_FALSE(b.client.CreateRoom("Taken")) << "the room list already shows the name";
  ASSERT_TRUE(a.client.SetRoomOpen(false));
  // The closed room stays in the list with open set to false, so the wait checks the flag and not
  // an empty list.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !b.client.RoomList().empty() && !b.client.RoomList().front().open; }));
  EXPECT_FALSE(b.client.JoinRoom("Taken")) << "the room list shows it closed";
  EXPECT_FALSE(b.client.IsMasterClient());
}

TEST_F(RoomsClientTest, AnUnreachableOrUnusableServiceEndsInDisconnected) {
  LogCapture log;
  Player a;
  // The https address and the empty version on the next line are turned down at once. Neither
  // counts as an attempt, so the Connect after them is accepted.
  EXPECT_FALSE(a.client.Connect("https://127.0.0.1:1/", "v1.0", "A"));
  EXPECT_FALSE(a.client.Connect("http://127.0.0.1:1/", "", "A"));
  // Nothing should listen on a port that was just released. Connect still returns true, because
  // the failure is only known while pumping.
  ASSERT_TRUE(a.client.Connect("http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/", "v1.0", "A"));
  // The address is good this time; the call is refused just because the first attempt has not
  // ended.
  EXPECT_FALSE(a.client.Connect(service->Url(), "v1.0", "A")) << "already connecting";
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.Saw("disconnected"); }));
  EXPECT_FALSE(a.client.IsConnected());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lost the rooms service"));
  // The client connects again once the first attempt has ended.
  Connect(a, "A");
  a.client.Disconnect();
  ASSERT_TRUE(PumpUntil({&a}, [&] { return !a.client.IsConnected(); }));
}

TEST_F(RoomsClientTest, TwoServiceProcessesOnOneRedisListEachOthersRooms) {
  if (!HaveProgram("redis-server")) GTEST_SKIP() << "redis-server is not installed (scripts/deps.sh installs it)";
  // The declaration order matters: objects are destroyed in reverse, so the players go first, then
  // the services, then redis, and the folder redis works in goes last.
  TempDir folder;
  PrivateRedis redis(folder.Path());
  ASSERT_TRUE(redis.Up());
  // These two processes share one redis and are separate from the fixture's own service, which
  // this test does not use.
  RoomsService first({"--redis", redis.Url()});
  RoomsService second({"--redis", redis.Url()});
  ASSERT_FALSE(first.Url().empty());
  ASSERT_FALSE(second.Url().empty());
  Player a, b;
  Connect(a, "A", first.Url());
  Connect(b, "B", second.Url());
  ASSERT_TRUE(a.client.CreateRoom("Across"));
  // The room was made through the first process and b is connected to the second, so the entry can
  // only have come across redis.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    const auto& rooms = b.client.RoomList();
    return a.client.InRoom() && !rooms.empty() && rooms.front().name == "Across" && rooms.front().playerCount == 1;
  }));
  ASSERT_TRUE(b.client.JoinRoom("Across"));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.client.InRoom() && a.Saw("entered 2"); }));
  // The call crosses processes too: b is actor 2 on the second, and the master a is on the first.
  ASSERT_TRUE(b.client.Call(1, "AskJoinRoom", CallTarget::Master, std::string("B")));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Saw("call AskJoinRoom from 2 text:B"); }));
}

}  // namespace
}  // namespace plimbury_test
