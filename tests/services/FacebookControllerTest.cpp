// The social controller of the real game over a scripted network: the login gift, the score post
// with its three exchanges, the friends board, friends as opponents, two answers in flight, the
// share hero and the invitation coins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/FacebookController.h"
#include "state/Modules.h"
#include "support/FakeSocialNetwork.h"
#include "support/GameHarness.h"
#include "ui/pages/PageMainGame.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace plimbury_test {
namespace {

using game::FacebookController;
using game::Modules;

// The fake network finds its answers by path, so this must be exactly what the controller asks
// for.
constexpr const char* kAppScores = "/app/scores?fields=score,user.limit(30)";

// The real game in its main scene, with the social controller switched over to a fake network. The
// test shares that network, to script answers and read what was sent.
struct SocialRig {
  GameHarness harness;
  std::shared_ptr<FakeSocialNetwork> network = std::make_shared<FakeSocialNetwork>();
  FacebookController* controller = nullptr;

  SocialRig() {
    // GoogleTest's ASSERT macros cannot be used in a constructor. The Rig may therefore end up
    // without a controller, and each test checks the pointer before going on.
    EXPECT_TRUE(harness.WaitForScene("MainGame"));
    engine::GameObject* object = Modules::facebookController.Get();
    controller = object ? object->GetComponent<FacebookController>() : nullptr;
    EXPECT_NE(controller, nullptr);
    if (controller) controller->SetNetwork(network);
  }
  void Step() { harness.StepFrames(3); }
  // Searches backwards for the newest post to the scores path and gives the value of its first
  // form field, or an empty string when there is none.
  std::string LastPostedScore() const {
    for (auto call = network->calls.rbegin(); call != network->calls.rend(); ++call)
      if (call->path == "/me/scores") return call->form.empty() ? "" : call->form[0].second;
    return "";
  }
  // Reads one label of a board row, counted from 0. A missing row, child or text gives "?", so a
  // wrong board shows up as a failed comparison instead of a crash.
  std::string RowText(engine::GameObject& panel, int row, const char* child) {
    engine::GameObject* content = panel.FindDescendant("Content");
    if (!content || row >= static_cast<int>(content->ChildCount())) return "?";
    engine::GameObject* label = content->GetChild(static_cast<size_t>(row))->Find(child);
    auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : "?";
  }
};

TEST(FacebookController, TheLoginGiftIsPaidOnceAndSavedAndTheProfileIsRead) {
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  rig.network->Answer("/me?fields=first_name", R"({"id":"100","name":"Anna Maria","first_name":"An<b>na"})");
  rig.network->AnswerPicture("/me/picture?type=square&height=128&width=128");
  // Coins are compared with what was there before, so the test does not depend on the game's
  // starting sum.
  const int coins = Modules::totalCoin;
  // An empty code means success, so the start value must be something else to show that the
  // callback was really called.
  std::string heard = "unset";
  rig.controller->LogIn("Anna", "password1", false, [&](const std::string& code) { heard = code; });
  rig.Step();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Modules::totalCoin, coins + 10000);
  EXPECT_EQ(Modules::bonusFacebook, "Yes");
  EXPECT_EQ(Modules::fbID, "100");
  // Only the angle brackets are dropped: "An<b>na" keeps its b and becomes "Anbna".
  EXPECT_EQ(Modules::fbName, "Anbna");  // no markup from the service
  EXPECT_EQ(Modules::fbLinkAvatar, "http://graph.test/graph/100/picture?g&width=128&height=128");
  EXPECT_NE(Modules::fbMyAvatar, nullptr);

  // This login also passes an empty callback, which the controller must accept.
  rig.controller->LogIn("Anna", "password1", false, {});
  rig.Step();
  EXPECT_EQ(Modules::totalCoin, coins + 10000) << "a second login pays nothing";

  // The gift's mark and the coins must come back from what was saved. The controller pointer was
  // found in the scene before the restart, so it is not used again.
  rig.harness.Restart();
  ASSERT_TRUE(rig.harness.WaitForScene("MainGame"));
  EXPECT_EQ(Modules::bonusFacebook, "Yes") << "kept across a restart";
  EXPECT_EQ(Modules::totalCoin, coins + 10000);
}

TEST(FacebookController, ThePostSendsTheBetterOfTheStoredAndTheBestScore) {
  // Stored 900 against a best of 1000 sends 1000, and stored 1200 sends 1200. An empty string
  // stands for a player with no stored score, where the best is sent.
  struct Case {
    const char* stored;
    float best;
    const char* posted;
  } cases[] = {{"900", 1000, "1000"}, {"1200", 1000, "1200"}, {"", 1000, "1000"}};
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  rig.network->loggedIn = true;
  rig.network->Answer("/me/scores", R"({"success":true})");
  for (const Case& c : cases) {
    // The controller is reused for each case; without this, the 1200 of the second could still
    // count in the third.
    rig.controller->oldScore = 0;
    // The score is written into the JSON as a bare number; no stored score becomes an empty list,
    // not a zero.
    const std::string stored = *c.stored ? std::string(R"({"data":[{"score":)") + c.stored +
                                                R"(,"user":{"name":"Me","id":"100"}}]})"
                                          : std::string(R"({"data":[]})");
    rig.network->Answer("/100/scores", stored);
    Modules::totalScore = c.best;
    // Cleared by hand, so that true afterwards can only come from this case's post.
    rig.controller->isPostDone = false;
    rig.controller->PostScore(true);
    rig.Step();
    EXPECT_TRUE(rig.controller->isPostDone) << c.stored;
    EXPECT_EQ(rig.LastPostedScore(), c.posted) << "stored " << c.stored;
  }
}

TEST(FacebookController, TheFriendsBoardShowsFirstNamesAndFriendsAtOrAboveTheBestBecomeOpponents) {
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  rig.network->loggedIn = true;
  // The rows cover a score above the best, one equal to it and sent as text, and one just below.
  // The second name has a semicolon and an escaped line break, both of which must be gone on the
  // board.
  rig.network->Answer(kAppScores, R"({"data":[
      {"score":1500,"user":{"name":"Anna Maria Lee","id":"1"}},
      {"score":"1000","user":{"name":"Bo;b\nBy","id":"2"}},
      {"score":999,"user":{"name":"Cid","id":"3"}}]})");
  rig.network->AnswerPicture("/1/picture?g&width=128&height=128");
  // The best equals the second friend's score, which tests that "at or above" includes a tie.
  Modules::totalScore = 1000;
  Modules::countryEnemy = 0;
  // An old entry shows whether the list is replaced or only added to.
  Modules::fbNameEnemy = {"stale"};
  rig.controller->getEnemy = true;
  // False asks for the friends board; true is for the player's own stored score.
  rig.controller->checkScore = false;
  rig.controller->GetScores();
  rig.Step();
  ASSERT_TRUE(rig.controller->isGetDone);
  // The wish for opponents is used up by one answer, so it is set again before the second request
  // below.
  EXPECT_FALSE(rig.controller->getEnemy);
  engine::GameObject* panel = rig.controller->panelGetInfo.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(rig.RowText(*panel, 0, "Name"), "Anna");
  EXPECT_EQ(rig.RowText(*panel, 1, "Name"), "BobBy");
  EXPECT_EQ(rig.RowText(*panel, 2, "Score"), "999");
  // Places on the board count from 1, so the row at index 2 shows "3".
  EXPECT_EQ(rig.RowText(*panel, 2, "Index"), "3");
  // 1500 and 1000 are taken, 999 is not. Names, scores and pictures lie in separate lists, and the
  // same position in each means the same friend.
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"Anna", "BobBy"}));
  EXPECT_EQ(Modules::fbHighScore, (game::FloatList{1500, 1000}));
  EXPECT_EQ(Modules::fbAvatarEnemy[0], "http://graph.test/graph/1/picture?g&width=128&height=128");

  // With the country board as the source the lists are left alone.
  Modules::countryEnemy = 1;
  Modules::fbNameEnemy = {"kept"};
  rig.controller->getEnemy = true;
  rig.controller->GetScores();
  rig.Step();
  EXPECT_EQ(Modules::fbNameEnemy, (game::StringList{"kept"}));
}

TEST(FacebookController, TwoScoresAnswersInFlightAreEachReadTheWayTheyWereAsked) {
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  rig.network->loggedIn = true;
  // Answers now wait in the order of their requests until Release lets one go by its index.
  rig.network->holdAnswers = true;
  rig.network->Answer("/100/scores", R"({"data":[{"score":700,"user":{"name":"Me","id":"100"}}]})");
  rig.network->Answer(kAppScores, R"({"data":[{"score":5000,"user":{"name":"Zed","id":"9"}}]})");
  rig.network->Answer("/me/scores", R"({"success":true})");
  Modules::totalScore = 800;
  rig.controller->PostScore(true);      // own stored score, in flight
  // The field is shared, so by the time the first answer arrives it no longer says what PostScore
  // wanted. Each request has to remember for itself how its answer is to be read.
  rig.controller->checkScore = false;   // another caller asks for the board meanwhile
  rig.controller->GetScores();
  ASSERT_EQ(rig.network->Held(), 2u);
  // Taking out index 1 leaves the own score at index 0, so the next line releases that one.
  rig.network->Release(1);  // the board's answer first
  rig.network->Release(0);  // then the own score
  // Held now: the board row's picture, then the post that follows the own score.
  ASSERT_EQ(rig.network->Held(), 2u);
  // 700 is the player's own score; 5000 here would mean that the board had been read in its place.
  EXPECT_EQ(rig.controller->oldScore, 700);
  // Index 1 is the post; the row's picture stays held, and posting must not wait for it.
  rig.network->Release(1);
  EXPECT_TRUE(rig.controller->isPostDone);
  // The best of 800 beats the stored 700.
  EXPECT_EQ(rig.LastPostedScore(), "800");
  ASSERT_NE(rig.controller->panelGetInfo.Get(), nullptr);
  EXPECT_EQ(rig.RowText(*rig.controller->panelGetInfo.Get(), 0, "Name"), "Zed") << "the board is not the own score";
}

TEST(FacebookController, TheShareUnlocksItsHeroOnceWhateverTheOutcome) {
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  // Makes the share fail, and the hero must be unlocked all the same.
  rig.network->shareError = "connection";
  Modules::listHeroUnlock = {"001"};
  Modules::ClickShareFB();
  rig.Step();
  EXPECT_TRUE(Modules::CheckReceivedFB());
  Modules::ClickShareFB();
  rig.Step();
  // The second share still goes out, but "002" is not added twice.
  EXPECT_EQ(Modules::listHeroUnlock, (game::StringList{"001", "002"}));
  EXPECT_EQ(rig.network->shares, 2);
}

TEST(FacebookController, TheMainPageButtonsOpenTheBoxesUntilTheirRewardsAreHad) {
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  rig.network->loggedIn = true;
  game::PageMainGame* page = game::FindPageMainGame();
  ASSERT_NE(page, nullptr);
  // Both boxes are used without further checks below, so the test stops here if the scene lacks
  // one.
  ASSERT_TRUE(page->shareFBBox && page->inviteFBBox);
  Modules::listHeroUnlock = {"001"};
  page->ButtonShareFacebook();
  rig.Step();
  EXPECT_TRUE(page->shareFBBox->ActiveSelf());
  // The button has only opened the box; the share waits for the press inside it.
  EXPECT_EQ(rig.network->shares, 0);
  page->shareFBBox->SendMessage("ButtonShareClick");
  rig.Step();
  EXPECT_EQ(rig.network->shares, 1);
  EXPECT_TRUE(Modules::CheckReceivedFB());
  // The box is closed by hand, so that the next check shows whether the button opened it again.
  page->shareFBBox->SetActive(false);
  page->ButtonShareFacebook();
  rig.Step();
  EXPECT_FALSE(page->shareFBBox->ActiveSelf()) << "the hero is had: the share goes out without the box";
  EXPECT_EQ(rig.network->shares, 2);

  // With coins left to earn today, the invite button opens its box and sends nothing yet.
  Modules::coinMaxInvite = 300;
  page->ButtonInviteFacebook();
  rig.Step();
  EXPECT_TRUE(page->inviteFBBox->ActiveSelf());
  page->inviteFBBox->SetActive(false);
  Modules::coinMaxInvite = 0;
  page->ButtonInviteFacebook();
  rig.Step();
  EXPECT_FALSE(page->inviteFBBox->ActiveSelf()) << "nothing left today: a plain invitation";
  // A single request in all: the first press, which opened the box, sent none.
  EXPECT_EQ(rig.network->appRequests, 1);
}

TEST(FacebookController, TheWindowBackInFrontReportsTheActivation) {
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  auto* render = rig.harness.Engine().GetSystem<engine::render::RenderSystem>();
  ASSERT_NE(render, nullptr);
  // Starting the game may already have reported activations, so only the change is checked.
  const int before = rig.network->activations;
  render->Focus().Set(false);
  rig.Step();
  EXPECT_EQ(rig.network->activations, before) << "nothing happens on the way to the background";
  // The report belongs to the step from background to front, and one return gives exactly one.
  render->Focus().Set(true);
  rig.Step();
  EXPECT_EQ(rig.network->activations, before + 1);
}

TEST(FacebookController, InvitationsPayPerInvitedIdUpToWhatIsLeftToday) {
  // Each newly invited id pays 300. "1,2,3" pays 900 and leaves 4100; in "1,2,4" only 4 is new, so
  // 300 is paid and 3800 left. Twenty new ids would make 6000, but only the 5000 left are paid.
  // The cases share one game, so their order matters: the second relies on ids 1 and 2 having been
  // paid in the first.
  struct Case {
    const char* to;
    int left, paid, leftAfter;
  } cases[] = {{"1,2,3", 5000, 900, 4100},
               {"1,2,4", 4100, 300, 3800},  // 1 and 2 were paid for today already
               {"11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30", 5000, 5000, 0},
               {"", 5000, 0, 5000},
               {"31", 0, 0, 0}};
  SocialRig rig;
  ASSERT_NE(rig.controller, nullptr);
  rig.network->loggedIn = true;
  for (const Case& c : cases) {
    // Payment follows the ids in the service's answer, not the names passed to InvitePlayers,
    // which are the same in each case.
    rig.network->appRequestAnswer = std::string(R"({"request":"7","to":")") + c.to + "\"}";
    Modules::coinMaxInvite = c.left;
    const int coins = Modules::totalCoin;
    // No case expects -2, so a callback that never comes fails even where the right answer is 0.
    int heard = -2;
    rig.controller->InvitePlayers({"Bob"}, [&](int paid, int) { heard = paid; });
    rig.Step();
    EXPECT_EQ(heard, c.paid) << c.to;
    EXPECT_EQ(Modules::totalCoin, coins + c.paid) << c.to;
    EXPECT_EQ(Modules::coinMaxInvite, c.leftAfter) << c.to;
  }
}

}  // namespace
}  // namespace plimbury_test
