// Goals of the day: which strings the game can use, the operator's file, and the choice by date.
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "ServerFixture.h"
#include "score/DefaultGoals.h"
#include "score/GoalFile.h"
#include "score/GoalFormat.h"
#include "score/GoalOfTheDay.h"

namespace score_test {
namespace {

using plimbury_score::GoalFormatProblem;
using plimbury_score::GoalKind;

// Each row pairs a goal string with the expected verdict. GoalFormatProblem returns an empty
// string for a usable goal and a reason otherwise, so empty() is the verdict. The kinds have
// separate tables because their layouts differ: six fields for a mission, five for a challenge.
TEST(GoalFormat, AcceptsOnlyStringsTheGameCanArm) {
  const std::pair<const char*, bool> missions[] = {
      {"Coins;Pick up coins;3;10;0;500", true},
      {";;0;1;4;0", true},
      {"a;b;2;25;1;3", true},
      {"a;b;2;25;1", false},          // five fields
      {"a;b;2;25;1;3;x", false},      // seven
      {"a;b;2;0;1;3", false},         // a count of 0 is never reached
      {"a;b;2;10;5;3", false},        // reward kinds are 0..4
      {"a;b;-2;10;1;3", false},
      {"a;b;2;10;1;", false},
      {"a;b;2;1e3;1;3", false},
      {"a;b;2;1234567890;1;3", false},  // would overflow the game's int
      {"a\nb;c;2;10;1;3", false},
      {"null", false},
      {"", false},
  };
  for (const auto& [text, ok] : missions)
    EXPECT_EQ(GoalFormatProblem(GoalKind::mission, text).empty(), ok) << text;

  // The third field is the word and the last is "min,max". "ÉTÉ" must pass although É takes two
  // bytes in UTF-8, so the word cannot be checked byte by byte as ASCII.
  const std::pair<const char*, bool> challenges[] = {
      {"Word;Collect the word;RUN;0;100,500", true},
      {"w;x;ÉTÉ;1;1,2", true},
      {"w;x;RUN;0;100", false},        // no range
      {"w;x;RUN;0;500,100", false},    // min above max
      {"w;x;RUN;0;5,5", false},        // nothing to draw from min .. max-1
      {"w;x;RUN;7;1,2", false},
      {"w;x;;0;1,2", false},
      {"w;x;R N;0;1,2", false},
      {"w;x;\xF0\x9F\x98\x80;0;1,2", false},  // outside the basic plane: two text units
      {"w;x;RUN;0;1,2;extra", false},
      {"w;x;RUN;0", false},
  };
  for (const auto& [text, ok] : challenges)
    EXPECT_EQ(GoalFormatProblem(GoalKind::challenge, text).empty(), ok) << text;
  // Reasons are spelled out for the operator.
  EXPECT_NE(GoalFormatProblem(GoalKind::mission, "a;b;2;0;1;3").find("count"), std::string::npos);
}

TEST(GoalFile, KeepsGoodLinesAndNamesTheBadOnes) {
  const auto contents = plimbury_score::ParseGoalFile(
      "# daily goals\n"
      "mission Coins;Pick up coins;3;10;0;500\r\n"
      "\n"
      "challenge  Word;Collect;RUN;0;100,500  \n"
      "mission a;b;2;0;1;3\n"
      "quest a;b;2;1;1;3\n"
      "challenge\n");
  // ASSERT rather than EXPECT, because the indexing below would run past a shorter vector.
  ASSERT_EQ(contents.goals.size(), 2u);
  EXPECT_EQ(contents.goals[0].kind, GoalKind::mission);
  // Neither the keyword nor the "\r" of the CRLF ending may stay in the text.
  EXPECT_EQ(contents.goals[0].text, "Coins;Pick up coins;3;10;0;500");
  EXPECT_EQ(contents.goals[1].kind, GoalKind::challenge);
  EXPECT_EQ(contents.goals[1].text, "Word;Collect;RUN;0;100,500");
  ASSERT_EQ(contents.problems.size(), 3u);
  EXPECT_TRUE(contents.problems[0].starts_with("line 5: ")) << contents.problems[0];
  EXPECT_TRUE(contents.problems[1].starts_with("line 6: ")) << contents.problems[1];
  EXPECT_TRUE(contents.problems[2].starts_with("line 7: ")) << contents.problems[2];
}

// The zone is process-wide state, so the test saves TZ, switches it twice for the same instant,
// and puts it back for the tests that run later.
TEST(GoalOfTheDay, DayNumbersFollowTheCalendarInTheZone) {
  using namespace std::chrono;
  // 2026-12-23 00:30 UTC: still the 22nd at UTC-12, the 23rd at UTC.
  const sys_seconds t = sys_days(year(2026) / 12 / 23) + minutes(30);
  const int64_t day23 = sys_days(year(2026) / 12 / 23).time_since_epoch().count();
  const char* saved = std::getenv("TZ");
  // Copied before the first setenv, which may invalidate the pointer from getenv. After that,
  // saved only tells whether TZ was set at all.
  const std::string before = saved ? saved : "";
  // POSIX zone names carry the opposite sign: Etc/GMT+12 is twelve hours behind UTC. 00:30 on the
  // 23rd becomes 12:30 on the 22nd, hence day23 - 1.
  setenv("TZ", "Etc/GMT+12", 1);
  tzset();
  EXPECT_EQ(plimbury_score::LocalDayNumber(t), day23 - 1);
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(plimbury_score::LocalDayNumber(t), day23);
  // A TZ that was absent is removed, not set to an empty string, since the C library treats those
  // two differently.
  if (saved) setenv("TZ", before.c_str(), 1); else unsetenv("TZ");
  tzset();
}

// The tests hand the server a clock that reads day, so changing the member moves the running
// server to another date without a restart.
class GoalsServed : public ScoreServerTest {
 protected:
  std::string Mission() { return Post("GetMissions.php", {{"table", "MissionsiRun"}}).body; }
  std::string Challenge() { return Post("GetChallenge.php", {{"table", "ChallengeiRun"}}).body; }
  int64_t day = 20'000;
};

TEST_P(GoalsServed, EachDayTakesTheNextGoalOfStoreThenFile) {
  options.today = [this] { return day; };
  // Options are filled in before Start, while the stored goals are added to the running server and
  // must be served without a restart.
  options.fileGoals = {{GoalKind::mission, "F;file;1;5;0;100"}, {GoalKind::challenge, "C;file;AB;1;1,3"}};
  Start();
  ASSERT_TRUE(store->AddGoal(GoalKind::mission, "S;store;0;3;1;2"));
  // A stored duplicate would make the list three long, and 20000 % 3 = 2 would pick the file's
  // goal instead of the store's.
  ASSERT_FALSE(store->AddGoal(GoalKind::mission, "S;store;0;3;1;2"));  // once is enough
  // Missions: [store, file]; day 20000 is even.
  EXPECT_EQ(Mission(), "S;store;0;3;1;2");
  EXPECT_EQ(Challenge(), "C;file;AB;1;1,3");
  day = 20'001;
  // 20001 % 2 = 1, the file's mission. The lone challenge stays the same, as any day % 1 is 0.
  EXPECT_EQ(Mission(), "F;file;1;5;0;100");
  EXPECT_EQ(Challenge(), "C;file;AB;1;1,3");
  // 20002 % 2 = 0, so the list starts over.
  day = 20'002;
  EXPECT_EQ(Mission(), "S;store;0;3;1;2");
}

TEST_P(GoalsServed, AStoredGoalTheGameCannotReadIsNeverServed) {
  options.today = [this] { return day; };
  // With the built-in goals off and none from a file, the unreadable goal is the only candidate,
  // and skipping it must leave the answer "null".
  options.defaultGoals = false;
  Start();
  // Written past the checks (an older tool, a hand edit of the file).
  ASSERT_TRUE(store->AddGoal(GoalKind::challenge, "w;x;RUN;0;9,1"));
  EXPECT_EQ(Post("GetChallenge.php", {{"table", "ChallengeiRun"}}).body, "null");
  // The second request is there for the log: a warning on each request would make the count below
  // 2.
  EXPECT_EQ(Post("GetChallenge.php", {{"table", "ChallengeiRun"}}).body, "null");
  const auto lines = LogLines();
  const auto warnings = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.starts_with("skipping"); });
  EXPECT_EQ(warnings, 1);  // said once, not on every request
}

TEST(DefaultGoals, TwoWeeksOfReadableGoalsCoverEveryItemAndRewardKind) {
  using plimbury_score::DefaultGoals;
  std::set<std::string> items, rewards, challengeRewards;
  // The goal is picked by day % size, so 14 entries last two weeks before the list starts over.
  ASSERT_GE(DefaultGoals(GoalKind::mission).size(), 14u);
  ASSERT_GE(DefaultGoals(GoalKind::challenge).size(), 14u);
  // The game keeps a goal in a store that holds only letters, digits and "-;,.".
  const auto storable = [](const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
      // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
      return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-;,.").find(c) != std::string_view::npos;
    });
  };
  for (const std::string& text : DefaultGoals(GoalKind::mission)) {
    // Compared with "" instead of calling empty(), so a failure prints the reason too.
    EXPECT_EQ(GoalFormatProblem(GoalKind::mission, text), "") << text;
    EXPECT_TRUE(storable(text)) << text;
    std::vector<std::string> f;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ';');) f.push_back(part);
    // Guards f[2] and f[4] below. getline yields no part after a trailing ';', so an empty last
    // field would also fail here.
    ASSERT_EQ(f.size(), 6u);
    items.insert(f[2]);
    rewards.insert(f[4]);
  }
  for (const std::string& text : DefaultGoals(GoalKind::challenge)) {
    EXPECT_EQ(GoalFormatProblem(GoalKind::challenge, text), "") << text;
    EXPECT_TRUE(storable(text)) << text;
    std::vector<std::string> f;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ';');) f.push_back(part);
    ASSERT_EQ(f.size(), 5u);
    // The track carries the capital letters A to Z.
    for (const char c : f[2]) EXPECT_TRUE(c >= 'A' && c <= 'Z') << text;
    challengeRewards.insert(f[3]);
  }
  const std::set<std::string> allRewards = {"0", "1", "2", "3", "4"};
  // Set equality works both ways: each kind must occur at least once, and no value outside the
  // list may occur.
  EXPECT_EQ(items, (std::set<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(rewards, allRewards);
  EXPECT_EQ(challengeRewards, allRewards);
}

TEST_P(GoalsServed, AFreshInstallServesTheBuiltInGoalsUntilTheOperatorAddsSome) {
  using plimbury_score::DefaultGoals;
  options.today = [this] { return day; };
  Start();
  const auto& missions = DefaultGoals(GoalKind::mission);
  const auto& challenges = DefaultGoals(GoalKind::challenge);
  // The expected index comes from the list's real size, so built-in goals can be added without
  // touching this test.
  EXPECT_EQ(Mission(), missions[static_cast<size_t>(day) % missions.size()]);
  day += 1;
  EXPECT_EQ(Mission(), missions[static_cast<size_t>(day) % missions.size()]);
  // The operator's first mission replaces the built-in missions; challenges keep theirs.
  ASSERT_TRUE(store->AddGoal(GoalKind::mission, "S;store;0;3;1;2"));
  // The day is now 20001, but a list of one stored mission gives index 0. Had the mission joined
  // the built-in ones, the index would depend on their number.
  EXPECT_EQ(Mission(), "S;store;0;3;1;2");
  EXPECT_EQ(Challenge(), challenges[static_cast<size_t>(day) % challenges.size()]);
}

// TEST_P bodies run only once their suite is instantiated, so a new fixture needs a line like
// this.
SCORE_SERVER_BACKENDS(GoalsServed);

}  // namespace
}  // namespace score_test
