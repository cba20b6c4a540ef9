/*
 * Adds calls with a login token to the score server fixture and turns their answers into status,
 * body and error code. SetUp ties the server's time to a counter that a test advances by adding
 * seconds, so token expiry and a change of day need no waiting. SignUp returns a Player whose
 * token goes into later calls as a Bearer header. A test calls Start before any of these requests.
 */
#pragma once
// The real score server with its social paths, on a free loopback port, with a clock the test moves.
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>

#include "ServerFixture.h"
#include "score/PictureCodec.h"

namespace score_test {

using Json = nlohmann::json;

struct GraphReply {
  int status = 0;
  std::string body;
  std::string contentType;
  Json json() const { return Json::parse(body, nullptr, false); }
  // Reads a body such as {"error":{"code":"forbidden"}} as "forbidden". Success answers and bodies
  // that are not JSON give an empty string, because json() does not throw.
  std::string code() const {
    const Json parsed = json();
    return parsed.is_object() && parsed.contains("error") ? parsed["error"].value("code", "") : "";
  }
};

// A player signed up through the service.
struct Player {
  std::string id;
  std::string name;
  std::string token;
};

class SocialTest : public ScoreServerTest {
 protected:
  static constexpr int64_t kStart = 1'800'000'000;  // 2027-01-15 08:00 UTC

  void SetUp() override {
    ScoreServerTest::SetUp();
    // Has to be set before Start, which passes the options to the server. The clock is atomic
    // because the server reads it on its own threads while the test moves it.
    options.nowSeconds = [this] { return clock.load(); };
  }

  GraphReply Get(const std::string& path, const std::string& token = "") {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Reply(client->Get(path.c_str(), headers));
  }
  GraphReply PostForm(const std::string& path, const std::string& body, const std::string& token = "") {
    return PostRaw(path, body, "application/x-www-form-urlencoded", token);
  }
  GraphReply PostRaw(const std::string& path, const std::string& body, const std::string& type,
                     const std::string& token = "") {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return Reply(client->Post(path.c_str(), headers, body, type.c_str()));
  }

  // The name in the returned Player is the one the server answered with, not the one sent. An
  // answer that is no JSON object gives an empty Player.
  Player SignUp(const std::string& name, const std::string& password = "correct horse") {
    const GraphReply reply = PostForm("/graph/accounts", "name=" + Encode(name) + "&password=" + Encode(password));
    EXPECT_EQ(reply.status, 201) << name << ": " << reply.body;
    const Json body = reply.json();
    if (!body.is_object()) return {};
    return {body.value("id", ""), body.value("name", ""), body.value("token", "")};
  }

  // Asks and accepts, so the two are friends.
  void Befriend(const Player& a, const Player& b) {
    ASSERT_EQ(PostForm("/graph/me/friends", "name=" + Encode(b.name), a.token).status, 200);
    ASSERT_EQ(PostForm("/graph/me/friends/accept", "id=" + a.id, b.token).json()["status"], "friends");
  }

  static std::string Encode(const std::string& text) {
    return httplib::detail::encode_query_param(text);
  }

  // A w x h picture of colour bands, as PNG bytes.
  static std::string Png(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
      const size_t x = (i / 4) % static_cast<size_t>(width);
      // The first byte of each pixel rises from column to column: a width of 4 gives 0, 63, 127
      // and 191.
      pixels[i] = static_cast<uint8_t>(x * 255 / static_cast<size_t>(width));
      pixels[i + 1] = 120;
      pixels[i + 2] = 200;
      pixels[i + 3] = 255;
    }
    return plimbury_score::EncodePng(pixels.data(), width, height);
  }

  std::atomic<int64_t> clock{kStart};

 private:
  // Inside this class the name Reply means this function and hides the struct Reply of the
  // namespace.
  static GraphReply Reply(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Type")};
  }
};

}  // namespace score_test
