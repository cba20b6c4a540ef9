// The social side end to end: two installs of the real game (two data folders) against the real
// score server on a free loopback port, with accounts, pictures, friends, the friends board as the
// run's opponents, the share hero and the invitation coins.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/AvatarDownload.h"
#include "online/ScoreServerProgram.h"
#include "platform/sdk/SocialCredential.h"
#include "services/FacebookController.h"
#include "state/Modules.h"
#include "support/LogCapture.h"
#include "platform/ui/Button.h"
#include "state/AllLanguages.h"
#include "ui/boxes/SocialBoxes.h"
#include "content/MainGameScene.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::FacebookController;
using game::Modules;

// Drives the game's FacebookController and its account boxes against one running score server, and
// checks the results in the game's shared Modules state, on disk and in the log. Boot replaces the
// running game and fetches the controller anew, so a test switches players by booting on the other
// data folder while the server keeps the accounts, friends and scores. Requests are answered
// through callbacks that arrive while the engine is stepped, so each one is followed by a Wait on
// a captured variable or a flag. Boot must come before LogIn, PostBest or Wait, since these use
// the harness and controller it sets.
class SocialEndToEnd : public ScoreServerTest {
 protected:
  // Boots the real game on folder (kept between boots) against the server.
  void Boot(const std::filesystem::path& dataDir) {
    // The old game is destroyed before the new one is built. Assigning the new harness alone would
    // construct it while the old game was still alive, and both would work on the same static
    // Modules state.
    harness.reset();
    HarnessOptions options;
    options.boot = false;
    options.dataDir = dataDir;
    harness = std::make_unique<GameHarness>(options);
    harness->Settings().Set("score.server", "http://127.0.0.1:" + std::to_string(port) + "/");
    game::BootGame(harness->Engine());
    ASSERT_TRUE(harness->WaitForScene("MainGame"));
    engine::GameObject* object = Modules::facebookController.Get();
    controller = object ? object->GetComponent<FacebookController>() : nullptr;
    ASSERT_NE(controller, nullptr);
  }
  // Steps the game until done returns true or the limit of 10 passes, and returns false in the
  // second case, so callers assert on the result.
  bool Wait(const std::function<bool()>& done) { return StepUntilWall(harness->Engine(), done, 10); }
  // Returns the code the controller reports: empty for success, otherwise a refusal such as
  // "name_taken". The start value "waiting" is neither, so a login that gets no answer records a
  // failure here and also fails the caller's comparison.
  std::string LogIn(const std::string& name, bool create) {
    std::string code = "waiting";
    controller->LogIn(name, password, create, [&](const std::string& heard) { code = heard; });
    EXPECT_TRUE(Wait([&] { return code != "waiting"; }));
    return code;
  }
  // Clears isPostDone before posting, otherwise a flag left from an earlier post would end the
  // wait at once. The assertion leaves only this helper when it fails; the calling test carries
  // on.
  void PostBest(float best) {
    Modules::totalScore = best;
    controller->isPostDone = false;
    controller->PostScore(true);
    ASSERT_TRUE(Wait([&] { return controller->isPostDone; }));
  }

  // Shared by the accounts LogIn creates, and distinctive enough that searching the log for it
  // gives no chance matches.
  const std::string password = "correct horse 42";
  TempDir installA, installB;
  // Belongs to the game object of the current harness, so it is valid only until the next Boot,
  // which looks it up again.
  FacebookController* controller = nullptr;
};

TEST_F(SocialEndToEnd, AccountsFriendsBoardOpponentsShareAndInvitations) {
  LogCapture log;
  const std::filesystem::path tokenA = installA.Path() / engine::sdk::kSocialCredentialFile;

  // ---- install A: a new account, its gift once, a picture ----
  Boot(installA.Path());
  // Read after the boot and before the first login, so the later checks measure only what logging
  // in adds.
  const int coins = Modules::totalCoin;
  ASSERT_EQ(LogIn("Anna Maria", true), "");
  EXPECT_EQ(Modules::totalCoin, coins + 10000);
  // The game shows only the first word of the account name "Anna Maria". It is waited for because
  // it need not be set when the login code arrives.
  ASSERT_TRUE(Wait([] { return Modules::fbName == "Anna"; }));
  struct stat info {};
  ASSERT_EQ(::stat(tokenA.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type; 0600 means only the file's owner
  // can read or write the kept login.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::string chosen = "waiting";
  controller->ChooseAvatar("3", [&](const std::string& code) { chosen = code; });
  // Waits for both the answer to the choice and the loaded picture, since either can come first.
  ASSERT_TRUE(Wait([&] { return chosen != "waiting" && Modules::fbMyAvatar != nullptr; }));
  EXPECT_EQ(chosen, "");
  // A copy, because install B needs this link after the game that set it in Modules has been
  // replaced.
  const std::string pictureA = Modules::fbLinkAvatar;
  EXPECT_NE(pictureA.find("/graph/"), std::string::npos) << pictureA;
  PostBest(1000);

  // A restart keeps the login; a second login pays nothing.
  Boot(installA.Path());
  ASSERT_TRUE(Wait([&] { return controller->IsLoggedIn() && Modules::fbName == "Anna"; }));
  EXPECT_EQ(Modules::totalCoin, coins + 10000);
  ASSERT_EQ(LogIn("Anna Maria", false), "");
  EXPECT_EQ(Modules::totalCoin, coins + 10000);
  EXPECT_EQ(LogIn("Anna Maria", true), "name_taken");

  // ---- install B: a second player sees A's picture without a login and asks to be friends ----
  Boot(installB.Path());
  EXPECT_FALSE(controller->IsLoggedIn());
  std::shared_ptr<const engine::ui::Sprite> seen;
  game::LoadAvatar(*controller, pictureA, {}, [&](std::shared_ptr<const engine::ui::Sprite> sprite) { seen = sprite; });
  ASSERT_TRUE(Wait([&] { return seen != nullptr; })) << "the public picture, as the country board downloads it";
  ASSERT_EQ(LogIn("Bob", true), "");
  PostBest(1500);
  std::string status;
  // The account was made as "Anna Maria"; asking in lower case checks that the name is matched
  // without regard to case.
  controller->AddFriend("anna maria", [&](const std::string&, const std::string& heard) { status = heard; });
  ASSERT_TRUE(Wait([&] { return !status.empty(); }));
  EXPECT_EQ(status, "requested");

  // ---- install A again: accepts, then the friends board, best first, gives the next run's opponent ----
  Boot(installA.Path());
  std::vector<game::SocialFriend> friends;
  bool listed = false;
  controller->ListFriends([&](const std::string&, std::vector<game::SocialFriend> heard) {
    friends = std::move(heard);
    listed = true;
  });
  ASSERT_TRUE(Wait([&] { return listed; }));
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0].status, "incoming");
  std::string accepted = "waiting";
  controller->AcceptFriend(friends[0].id, [&](const std::string& code) { accepted = code; });
  ASSERT_TRUE(Wait([&] { return accepted != "waiting"; }));
  EXPECT_EQ(accepted, "");

  Modules::countryEnemy = 0;
  Modules::totalScore = 1000;
  controller->getEnemy = true;
  // Cleared before GetScores for the same reason as in PostBest: the wait below must see this
  // request finish, not an earlier one.
  controller->isGetDone = false;
  controller->checkScore = false;
  controller->GetScores();
  ASSERT_TRUE(Wait([&] { return controller->isGetDone; }));
  // The board holds the friend and the player's own entry: Bob with 1500 before Anna with 1000, as
  // posted from the two installs.
  ASSERT_EQ(controller->scoresList.size(), 2u);
  EXPECT_EQ(controller->scoresList[0].name, "Bob");
  EXPECT_EQ(controller->scoresList[0].score, 1500);
  EXPECT_EQ(controller->scoresList[1].score, 1000);
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"Bob", "Anna"}));
  EXPECT_EQ(Modules::fbHighScore, (game::FloatList{1500, 1000}));

  // ---- the share hero, once ----
  Modules::listHeroUnlock = {"001"};
  Modules::ClickShareFB();
  ASSERT_TRUE(Wait([] { return Modules::CheckReceivedFB(); }));
  Modules::ClickShareFB();
  // Gives a second reward time to appear; without these steps the list would be compared before a
  // repeated share could have added "002" again.
  harness->StepSeconds(0.5f);
  EXPECT_EQ(Modules::listHeroUnlock, (game::StringList{"001", "002"}));

  // ---- invitations: the coins of the invited ids, once per id per day ----
  Modules::coinMaxInvite = 5000;
  // A start value that differs from both expected payments, 300 and 0, so the wait ends only when
  // the callback has run.
  int paid = -2;
  const int before = Modules::totalCoin;
  controller->InvitePlayers({"Bob", "Nobody", "Anna Maria"}, [&](int heard, int) { paid = heard; });
  ASSERT_TRUE(Wait([&] { return paid != -2; }));
  EXPECT_EQ(paid, 300) << "only Bob exists and is not oneself";
  EXPECT_EQ(Modules::totalCoin, before + 300);
  // The payment also lowers the remaining allowance: 5000 - 300 = 4700.
  EXPECT_EQ(Modules::coinMaxInvite, 4700);
  // Set back, since the 300 from the first invitation would satisfy the next wait immediately.
  paid = -2;
  controller->InvitePlayers({"Bob"}, [&](int heard, int) { paid = heard; });
  ASSERT_TRUE(Wait([&] { return paid != -2; }));
  EXPECT_EQ(paid, 0) << "Bob was paid for today already";

  // The invitation box lists the friends to tick and tells what the invitation paid.
  game::PageMainGame* mainPage = game::FindPageMainGame();
  ASSERT_NE(mainPage, nullptr);
  mainPage->ButtonInviteFacebook();
  auto* invite = mainPage->inviteFBBox->GetComponent<game::MessageInviteFB>();
  ASSERT_NE(invite, nullptr);
  // The friends are fetched after the box opens, so the first line is ticked only once it is
  // shown.
  ASSERT_TRUE(Wait([&] { return invite->picks[0]->ActiveSelf(); }));
  EXPECT_EQ(invite->pickNames[0]->GetText(), "Bob");
  invite->ButtonPick0();
  EXPECT_TRUE(invite->Ticked(0));
  invite->ButtonInviteClick();
  // The amount is 0 because Bob, the only friend ticked, was already paid for above.
  const std::string told = std::string(game::AllLanguages::socialCoinsReceived[Modules::indexLanguage]) + " 0";
  ASSERT_TRUE(Wait([&] { return invite->textMessage->GetText() == told; })) << invite->textMessage->GetText();
  mainPage->inviteFBBox->SetActive(false);

  // ---- log-out deletes the kept login ----
  controller->LogOut();
  EXPECT_FALSE(std::filesystem::exists(tokenA));
  // Lets work still running after the log-out reach the log before its lines are searched.
  harness->StepSeconds(0.5f);

  // The token and the password were never logged.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(password), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("Bearer"), std::string::npos) << line.text;
  }
}

TEST_F(SocialEndToEnd, TheResultsPageLoginButtonOpensTheAccountBoxWhichTellsEachRefusal) {
  Boot(installA.Path());
  ASSERT_EQ(LogIn("Taken", true), "");
  // The account stays on the server, so "Taken" is a name in use while the game itself has no
  // login.
  controller->LogOut();
  auto* results = harness->FindComponent<game::PageAchievement>(std::string(game::kPageAchievement) + "/MainCamera");
  ASSERT_NE(results, nullptr);
  results->ButtonLoginFacebook();
  harness->StepSeconds(0.5f);
  auto* box = harness->Find(game::kPageAchievement)->GetComponentInChildren<game::MessageLoginFB>(true);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->Owner().ActiveSelf()) << "the login button opens the account box";

  // One attempt in the box and the text it must show. An unknown name and a wrong password share
  // one text, and "taken" collides with "Taken" because case is ignored.
  struct Case {
    const char* name;
    const char* password;
    bool create;
    const game::LangText& shown;
  } cases[] = {
      {"Taken", "not the password", false, game::AllLanguages::socialWrongLogin},
      {"Nobody Here", "whatever123", false, game::AllLanguages::socialWrongLogin},
      {"taken", "another password", true, game::AllLanguages::socialNameTaken},
      {"Fresh", "short", true, game::AllLanguages::socialBadPassword},
      {"", "long enough", true, game::AllLanguages::socialBadName},
  };
  for (const Case& c : cases) {
    box->inputName->SetText(c.name);
    box->inputPassword->SetText(c.password);
    if (c.create)
      box->ButtonCreateClick();
    else
      box->ButtonLogInClick();
    // The text is read only after the box stops waiting; before that it could still belong to the
    // previous case.
    ASSERT_TRUE(Wait([&] { return !box->Waiting(); })) << c.name;
    EXPECT_EQ(box->textMessage->GetText(), c.shown[Modules::indexLanguage]) << c.name << " / " << c.password;
    EXPECT_FALSE(controller->IsLoggedIn());
  }

  // The right password logs in.
  box->inputName->SetText("Taken");
  // The same password LogIn used to create "Taken" at the start of the test.
  box->inputPassword->SetText(password);
  box->ButtonLogInClick();
  ASSERT_TRUE(Wait([&] { return controller->IsLoggedIn(); }));
  EXPECT_TRUE(box->inputPassword->GetText().empty()) << "the password is not kept in the box";
  box->Owner().SetActive(false);
  // On the results page, the friends tab's button opens the friends box, which names the account.
  game::FindPageMainGame()->ButtonRankingClick();
  harness->StepSeconds(1.5f);
  ASSERT_TRUE(harness->Find(game::kPageAchievement)->ActiveSelf());
  results->ButtonTopFacebookClick();
  auto* friendsButton = harness->Find(game::kPageAchievement)->FindDescendant("ButtonFriends");
  ASSERT_NE(friendsButton, nullptr);
  friendsButton->GetComponent<engine::ui::Button>()->Click();
  harness->StepSeconds(0.5f);
  auto* friendsBox = harness->Find(game::kPageAchievement)->GetComponentInChildren<game::MessageFriendsFB>(true);
  ASSERT_NE(friendsBox, nullptr);
  EXPECT_TRUE(friendsBox->Owner().ActiveSelf());
  EXPECT_NE(friendsBox->textAccount->GetText().find("Taken"), std::string::npos);
  friendsBox->ButtonLogOutClick();
  EXPECT_FALSE(controller->IsLoggedIn());

  // Without the server: no connection.
  server.reset();
  // The game keeps the address of the stopped server in its settings, so this login goes to a port
  // where that server no longer listens. The attempt must still end by itself and leave the box
  // usable, not waiting.
  results->ButtonLoginFacebook();
  harness->StepSeconds(0.5f);
  box->inputName->SetText("Taken");
  box->inputPassword->SetText(password);
  box->ButtonLogInClick();
  ASSERT_TRUE(Wait([&] { return !box->Waiting(); }));
  EXPECT_EQ(box->textMessage->GetText(), game::AllLanguages::socialNoConnection[Modules::indexLanguage]);
}

}  // namespace
}  // namespace plimbury_test
