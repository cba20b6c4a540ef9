// The score server facing the open internet: exact paths, long paths, client keys behind a proxy
// and over IPv6, per-player post limits, invisible characters in names, avatar hosts, the listen
// queue, pipelined requests and the size of the write-ahead log.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "ServerFixture.h"
#include "score/SqliteScoreStore.h"
#include "score/AvatarHosts.h"
#include "score/HttpLimits.h"
#include "score/PlayerText.h"

namespace score_test {
namespace {

using plimbury_score::ClientKey;

// A raw connection, for what a library client will not send.
class RawConnection {
 public:
  explicit RawConnection(int port, const char* from = nullptr) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (from) {
      sockaddr_in source{};
      source.sin_family = AF_INET;
      inet_pton(AF_INET, from, &source.sin_addr);
      bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    timeval wait{10, 0};  // generous: only a server that never answers or never closes fails
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  ~RawConnection() {
    if (fd_ >= 0) close(fd_);
  }
  bool Connected() const { return connected_; }
  int Fd() const { return fd_; }
  bool Send(const std::string& bytes) { return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }
  // Everything until the server closes; closed tells whether it did.
  std::string ReadToClose(bool& closed) {
    std::string all;
    char buffer[4096];
    closed = false;
    while (true) {
      const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
      if (got == 0) closed = true;
      if (got <= 0) return all;
      all.append(buffer, static_cast<size_t>(got));
    }
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class OpenInternet : public ScoreServerTest {};

TEST_P(OpenInternet, OnlyTheExactScriptPathsAnswerAndLongPathsAreRefusedBeforeMatching) {
  Start();
  const std::pair<std::string, int> posts[] = {
      {"/GetScoreQZ.php", 200},         {"/GetScoreQZXphp", 404},        {"/getscoreqz.php", 404},
      {"/GetScoreQZ.php/extra", 404},   {"/x/GetScoreQZ.php", 404},      {"/GetScoreQZ.php.bak", 404},
      {"/graph/nothing", 404},          {"/" + std::string(255, 'a'), 404},
      {"/" + std::string(256, 'a'), 414}, {"/" + std::string(20'000, 'a'), 414},
  };
  for (const auto& [path, status] : posts) {
    const auto reply = client->Post(path.c_str(), "table=usePlimbury&limit=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply) << path.substr(0, 40);
    EXPECT_EQ(reply->status, status) << path.substr(0, 40);
  }
  // Every method meets the same cap; the server still answers after each.
  for (const char* method : {"GET", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
    RawConnection raw(port);
    ASSERT_TRUE(raw.Connected());
    ASSERT_TRUE(raw.Send(std::string(method) + " /" + std::string(6'000, 'p') + " HTTP/1.1\r\nHost: x\r\n\r\n"));
    bool closed = false;
    const std::string answer = raw.ReadToClose(closed);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 414")) << method << ": " << answer.substr(0, 40);
  }
  EXPECT_EQ(client->Get("/")->status, 200);
}

TEST(ClientKeys, IPv6CountsByItsSlash64AndOnlyTheTrustedProxyNamesClients) {
  struct Case {
    const char* peer;
    const char* forwarded;
    const char* proxy;
    const char* key;
  };
  const Case cases[] = {
      {"203.0.113.5", "", "", "203.0.113.5"},
      {"2001:db8:1:2:aaaa::1", "", "", "2001:0db8:0001:0002::/64"},
      {"2001:db8:1:2:ffff:ffff:ffff:ffff", "", "", "2001:0db8:0001:0002::/64"},
      {"2001:db8:1:3::1", "", "", "2001:0db8:0001:0003::/64"},
      {"::ffff:198.51.100.7", "", "", "198.51.100.7"},
      // Not from the proxy: the header is the client's own word.
      {"203.0.113.5", "198.51.100.1", "", "203.0.113.5"},
      {"203.0.113.5", "198.51.100.1", "10.0.0.1", "203.0.113.5"},
      // From the proxy: the last entry is what it saw; earlier ones are ignored.
      {"10.0.0.1", "198.51.100.1", "10.0.0.1", "198.51.100.1"},
      {"10.0.0.1", "1.1.1.1, 198.51.100.1", "10.0.0.1", "198.51.100.1"},
      {"::ffff:10.0.0.1", " 2001:db8::7 ", "10.0.0.1", "2001:0db8:0000:0000::/64"},
      {"10.0.0.1", "not-an-address", "10.0.0.1", "10.0.0.1"},
      {"10.0.0.1", "198.51.100.1,", "10.0.0.1", "10.0.0.1"},
      // A neighbour in the proxy's /64 is not the proxy.
      {"2001:db8::2", "198.51.100.1", "2001:db8::1", "2001:0db8:0000:0000::/64"},
      {"2001:db8::1", "198.51.100.1", "2001:db8::1", "198.51.100.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClientKey(c.peer, c.forwarded, c.proxy), c.key) << c.peer << " / " << c.forwarded;
}

TEST_P(OpenInternet, BehindTheTrustedProxyEachForwardedClientHasItsOwnRate) {
  options.rateLimit = 1;  // a burst of 2
  options.trustedProxy = "127.0.0.1";
  Start();
  const auto board = [&](const std::string& forwarded) {
    httplib::Headers headers{{"X-Forwarded-For", forwarded}};
    return client->Get("/", headers)->status;
  };
  EXPECT_EQ(board("198.51.100.1"), 200);
  EXPECT_EQ(board("198.51.100.1"), 200);
  EXPECT_EQ(board("198.51.100.1"), 429);
  EXPECT_EQ(board("198.51.100.2"), 200);
  // A client cannot pick a fresh name before the proxy's entry.
  EXPECT_EQ(board("203.0.113.9, 198.51.100.1"), 429);
}

TEST_P(OpenInternet, PostsAreLimitedPerPlayerAndAddAtMostTwentyRaces) {
  options.playerPostRate = 0.5;  // a burst of 10
  Start();
  int done = 0, refused = 0;
  for (int i = 0; i < 15; ++i) {
    const Reply reply = PostScore("one", "One", i, "VN");
    done += reply.body == "Done";
    refused += reply.status == 429;
  }
  EXPECT_EQ(done, 10);
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(PostScore("two", "Two", 5, "VN", 15, 15, 5).body, "Done");
  auto two = store->FindPlayer("two");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->wins + two->losses + two->fails, 20);
  EXPECT_EQ(two->wins, 15);
  EXPECT_EQ(two->losses, 5);
  EXPECT_EQ(PostScore("two", "Two", 5, "VN", 10'000).body, "Done");
  EXPECT_EQ(store->FindPlayer("two")->wins, 35);
}

TEST(PlayerText, NamesLoseInvisibleAndDirectionCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ad\u200Bmin", "Admin"},
      {"a\u200Cb\u200Dc\u200Ed\u200Fe", "abcde"},
      {"\u202Egnp.exe", "gnp.exe"},
      {"x\u202Ay\u202Bz\u202C\u202D", "xyz"},
      {"\u2066L\u2067R\u2068F\u2069", "LRF"},
      {"\u200B", "Null"},
      // Letters and joiners that belong to a script stay.
      {"محمد", "محمد"},
      {"Zoë\u2060x", "Zoë\u2060x"},
  };
  for (const auto& [raw, clean] : cases) EXPECT_EQ(plimbury_score::CleanName(raw), clean) << raw;
}

TEST_P(OpenInternet, AvatarsAreKeptOnlyUnderTheAvatarHosts) {
  Start();  // no hosts named: our own address
  const std::string own = "http://127.0.0.1:" + std::to_string(port);
  const std::pair<std::string, std::string> cases[] = {
      {own + "/graph/77/picture?g", own + "/graph/77/picture?g"},
      {own, own},
      {"http://127.0.0.1/x.png", "Null"},
      {own + ".evil.example/x.png", "Null"},
      {own + "@evil.example/x.png", "Null"},
      {"https://127.0.0.1:" + std::to_string(port) + "/x", "Null"},
      {"https://evil.example/x.png", "Null"},
  };
  for (const auto& [avatar, kept] : cases) {
    ASSERT_EQ(PostScore("a", "A", 1, "VN", 0, 0, 0, avatar).body, "Done");
    EXPECT_EQ(store->FindPlayer("a")->avatar, kept) << avatar;
  }
  std::vector<std::string> origins;
  std::string error;
  EXPECT_TRUE(plimbury_score::ParseAvatarHosts("https://Pics.Example/,http://[::1]:8080", origins, error));
  EXPECT_EQ(origins, (std::vector<std::string>{"https://pics.example", "http://[::1]:8080"}));
  for (const char* bad : {"ftp://x", "https://", "https://a b", "https://x/y", "pics.example", "https://a,"})
    EXPECT_FALSE(plimbury_score::ParseAvatarHosts(bad, origins, error)) << bad;
}

TEST_P(OpenInternet, ListensWithTheSystemsBacklog) {
  Start();
  FILE* pipe = popen(("ss -ltnH 'sport = :" + std::to_string(port) + "' 2>/dev/null").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[512] = {};
  const bool read = fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  if (!read) GTEST_SKIP() << "ss cannot list the listening socket here";
  char state[32] = {};
  long queued = -1, backlog = -1;
  ASSERT_EQ(std::sscanf(line, "%31s %ld %ld", state, &queued, &backlog), 3) << line;
  EXPECT_EQ(backlog, plimbury_score::SystemListenBacklog()) << line;
  EXPECT_GT(backlog, 5);
}

TEST_P(OpenInternet, RequestsSentInOneWriteAreAllAnsweredInOrderOnOneConnection) {
  Start();
  RawConnection raw(port);
  ASSERT_TRUE(raw.Connected());
  // Three different answers, so the order shows; the last asks to close, so the reading ends.
  const std::string form = "table=usePlimbury&idUser=p1&name=Pip&avatar=Null&score=77&country=VN";
  const std::string post = "POST /PostScoreQZ.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
  const std::string board = "POST /GetScoreQZ.php HTTP/1.1\r\nHost: x\r\nContent-Length: 23\r\n\r\ntable=usePlimbury&limit";
  const std::string health = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  ASSERT_TRUE(raw.Send(post + board + health));
  bool closed = false;
  const std::string answers = raw.ReadToClose(closed);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Count(answers, "HTTP/1.1 200"), 3u) << answers;
  const size_t done = answers.find("\r\n\r\nDone");
  const size_t row = answers.find("\r\n\r\nPip;Null;77\n");
  const size_t ok = answers.find("plimbury-score ok");
  EXPECT_LT(done, row) << answers;
  EXPECT_LT(row, ok) << answers;
  EXPECT_NE(ok, std::string::npos) << answers;
  // The first two answers keep the connection; only the one asked to close says so.
  EXPECT_EQ(Count(answers, "Connection: close"), 1u) << answers;
  EXPECT_EQ(Count(answers, "Keep-Alive: "), 2u) << answers;
}

TEST_P(OpenInternet, AnswersThatRefuseTheRequestCloseTheConnection) {
  Start();
  // What follows a refused head is never read as a request of its own.
  const std::string smuggled = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::pair<std::string, const char*> cases[] = {
      {"GET /" + std::string(300, 'a') + " HTTP/1.1\r\nHost: x\r\nContent-Length: " +
           std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled, "HTTP/1.1 414"},
      {"POST /PostScoreQZ.php HTTP/1.1\r\nHost: x\r\nContent-Length: 20000\r\n\r\n" + std::string(17000, 'a') + smuggled,
       "HTTP/1.1 413"},
      {"BREW / HTTP/1.1\r\nHost: x\r\n\r\n" + smuggled, "HTTP/1.1 400"},
  };
  for (const auto& [bytes, status] : cases) {
    RawConnection raw(port);
    ASSERT_TRUE(raw.Connected());
    raw.Send(bytes);
    bool closed = false;
    const std::string answers = raw.ReadToClose(closed);
    EXPECT_TRUE(closed) << status;
    EXPECT_TRUE(answers.starts_with(status)) << answers.substr(0, 80);
    EXPECT_EQ(Count(answers, "HTTP/1.1 "), 1u) << answers;
  }
}

TEST_P(OpenInternet, AnIdleKeptConnectionGivesItsThreadToAWaitingOne) {
  options.threads = 1;
  Start();
  RawConnection first(port);
  ASSERT_TRUE(first.Connected());
  ASSERT_TRUE(first.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
  char buffer[512];
  ASSERT_GT(recv(first.Fd(), buffer, sizeof buffer, 0), 0);
  // The one thread is held by an idle connection; a second client still gets its answer at once.
  const auto start = std::chrono::steady_clock::now();
  RawConnection second(port);
  ASSERT_TRUE(second.Send("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  bool closed = false;
  EXPECT_TRUE(second.ReadToClose(closed).starts_with("HTTP/1.1 200"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_P(OpenInternet, PastTheCapPerAddressIdleKeptConnectionsAreCutBeforeABusyOne) {
  options.connectionsPerAddress = 2;
  Start();
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 2; ++i) {
    idle.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(idle.back()->Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n"));
    char buffer[512];
    ASSERT_GT(recv(idle.back()->Fd(), buffer, sizeof buffer, 0), 0);
  }
  // A third player behind the same address is mid-request through several sweeps of the watch.
  RawConnection busy(port);
  ASSERT_TRUE(busy.Send("GET / HTTP/1.1\r\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  ASSERT_TRUE(busy.Send("Host: x\r\nConnection: close\r\n\r\n"));
  bool closed = false;
  EXPECT_TRUE(busy.ReadToClose(closed).starts_with("HTTP/1.1 200"));
  int cut = 0;
  for (auto& connection : idle) {
    connection->ReadToClose(closed);
    cut += closed;
  }
  EXPECT_GE(cut, 1);
}

TEST_P(OpenInternet, ConnectionsSendingAByteASecondCannotHoldTheServer) {
  options.threads = 64;
  options.requestSeconds = 2;
  Start();
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 100; ++i) {
    slow.push_back(std::make_unique<RawConnection>(port, "127.0.0.1"));
    ASSERT_TRUE(slow.back()->Connected());
  }
  const std::string head = "POST /PostScoreQZ.php HTTP/1.1\r\nHost: x\r\nContent-Length: 40\r\n\r\n";
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    for (size_t at = 0; at < head.size() && !stop; ++at) {
      for (auto& connection : slow) connection->Send(head.substr(at, 1));
      for (int tick = 0; tick < 10 && !stop; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  // Another client still gets its answer.
  RawConnection normal(port, "127.0.0.2");
  ASSERT_TRUE(normal.Connected());
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(normal.Send("GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
  bool closed = false;
  const std::string answer = normal.ReadToClose(closed);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 60);
  // And every slow one is cut, by the cap per address or by the deadline.
  int cut = 0;
  for (auto& connection : slow) {
    connection->ReadToClose(closed);
    cut += closed;
  }
  stop = true;
  trickle.join();
  EXPECT_EQ(cut, 100);
  EXPECT_EQ(client->Get("/")->status, 200);
}

TEST(SqliteWal, SteadyPostsUnderSteadyReadsKeepTheLogBounded) {
  ScratchFolder folder;
  const std::string path = folder.File("wal.db");
  constexpr int64_t kLimit = 1024 * 1024;
  plimbury_score::SqliteScoreStore store(path, kLimit);
  std::atomic<bool> done{false};
  // Readers that always hold a snapshot keep a passive checkpoint from ever reaching the end.
  std::vector<std::thread> readers;
  for (int r = 0; r < 3; ++r) {
    readers.emplace_back([&] {
      std::vector<plimbury_score::BoardRow> rows;
      while (!done) store.WorldBoard(30, rows);
    });
  }
  uintmax_t largest = 0;
  for (int i = 0; i < 4000; ++i) {
    plimbury_score::ScorePost post;
    post.idUser = "p" + std::to_string(i % 500);
    post.name = std::string(40, 'n');
    post.avatar = "Null";
    post.country = "VN";
    post.score = i;
    post.at = i;
    store.Post(post);
    std::error_code ignored;
    if (i % 200 == 0) largest = std::max(largest, std::filesystem::file_size(path + "-wal", ignored));
  }
  // With the readers still reading, the log is cut back under its limit: a log that only passive
  // checkpoints touch never restarts and keeps its size for good.
  uintmax_t after = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::error_code ignored;
    after = std::filesystem::file_size(path + "-wal", ignored);
  } while (after > static_cast<uintmax_t>(kLimit) && std::chrono::steady_clock::now() < until);
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_LE(after, static_cast<uintmax_t>(kLimit));
  // The fold runs beside the posts, so the log may pass the limit before it is cut; how far
  // depends on how busy the machine is, not on how many posts came.
  EXPECT_LT(largest, 48u * kLimit);
  EXPECT_EQ(store.PlayerCount(), 500);
}

SCORE_SERVER_BACKENDS(OpenInternet);

}  // namespace
}  // namespace score_test
