#pragma once
// The screens' tests: a logged-in player whose friends and board carry long names, over a scripted
// social network.
#include <memory>
#include <string>

#include "services/FacebookController.h"
#include "support/FakeSocialNetwork.h"
#include "ui/boxes/SocialBoxes.h"

namespace plimbury_test {

// A logged-in player with long names among their friends and on their board.
inline void InstallLongSocial() {
  game::FacebookController* social = game::SocialController();
  if (!social) return;
  auto fake = std::make_shared<FakeSocialNetwork>();
  fake->loggedIn = true;
  fake->userName = "MAXIMILIANO WOLFESCHLEGEL";
  std::string friends = R"({"data":[{"id":"1","name":"MAXIMILIANO WOLFESCHLEGEL","status":"incoming"})";
  for (int i = 2; i <= 7; ++i)
    friends += ",{\"id\":\"" + std::to_string(i) + "\",\"name\":\"WOLFESCHLEGEL" + std::to_string(i) + "\",\"status\":\"" +
               (i == 7 ? "outgoing" : "friends") + "\"}";
  fake->Answer("/me/friends", friends + "]}");
  fake->Answer("/app/scores?fields=score,user.limit(30)",
               R"({"data":[{"score":9876543,"user":{"name":"MAXIMILIANO WOLFESCHLEGELSTEINHAUSEN","id":"1"}},)"
               R"({"score":1200,"user":{"name":"Anna Maria Lee","id":"2"}},{"score":900,"user":{"name":"Bob","id":"3"}}]})");
  for (const char* id : {"1", "2", "3"})
    fake->AnswerPicture(std::string("/") + id + "/picture?g&width=128&height=128");
  social->SetNetwork(fake);
}

}  // namespace plimbury_test
