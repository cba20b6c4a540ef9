/*
 * Turns the form fields of a script request into a status and a text body. Handle checks the table
 * name and passes the request on by path to a goal, a score post or a board. Posts are checked in
 * full, cleaned and stamped, then go to the store and on to the board cache from which boards are
 * answered. The setters replace objects that requests use without a lock, so they belong before
 * serving.
 */
#include "score/ScoreHandlers.h"

#include <array>
#include <chrono>
#include <optional>

#include "score/AvatarHosts.h"
#include "score/DefaultGoals.h"
#include "score/GoalOfTheDay.h"
#include "score/PlayerText.h"

namespace plimbury_score {

namespace {

constexpr std::string_view kPostScript = "/PostScoreQZ.php";
constexpr std::string_view kWorldScript = "/GetScoreQZ.php";
constexpr std::string_view kCountryScript = "/GetScoreCountryQZ.php";
constexpr std::string_view kMultiplayerScript = "/GetDataMultiplayerQZ.php";
constexpr std::string_view kMissionScript = "/GetMissions.php";
constexpr std::string_view kChallengeScript = "/GetChallenge.php";
// Scripts() returns this as an array of kScriptCount entries, so adding a script without raising
// that constant does not compile.
constexpr std::array kScripts{kPostScript,        kWorldScript,   kCountryScript,
                              kMultiplayerScript, kMissionScript, kChallengeScript};

constexpr size_t kMaxIdUserBytes = 128;
constexpr int64_t kMaxScore = 1'000'000'000'000'000;  // far above any run, far below overflow
// A larger count refuses the post outright. Counts up to this are accepted and then trimmed to
// kMaxRacesAddedPerPost.
constexpr int64_t kMaxRacesPerPost = 10'000;

// Plain decimal digits only, at most max.
std::optional<int64_t> Count(std::string_view text, int64_t max) {
  // Signs, spaces and an empty text are refused, while leading zeros are accepted: "007" gives 7.
  // Since value is at most max before each step, the multiplication cannot overflow with the
  // limits used here.
  if (text.empty() || text.size() > 19) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > max) return std::nullopt;
  }
  return value;
}

void Refuse(Answer& answer, int status, std::string reason) {
  answer.status = status;
  answer.body = std::move(reason);
}

}  // namespace

ScoreHandlers::ScoreHandlers(ScoreStore& store, std::vector<Goal> fileGoals, DayFunction today,
                             LogFunction warn)
    : store_(store), fileGoals_(std::move(fileGoals)), today_(std::move(today)), warn_(std::move(warn)) {
  // Calling an empty std::function throws, so both get a working default.
  if (!today_) today_ = [] { return LocalDayNumber(std::chrono::system_clock::now()); };
  if (!warn_) warn_ = [](const std::string&) {};
  // Gives boards_ a cache from the start; posts, boards and BoardStats use it without a null
  // check.
  SetBoardCapacity(kDefaultBoardCapacity);
}

void ScoreHandlers::SetBoardCapacity(size_t boards) {
  // This cache hears only of posts made through this server, so with a shared store its boards
  // must also age out. Replacing the cache drops the boards kept so far.
  const auto expiry = store_.SharedWithOtherServers() ? kSharedBoardExpiry : std::chrono::milliseconds(0);
  boards_ = std::make_unique<BoardCache>(store_, boards, expiry);
}

const std::array<std::string_view, kScriptCount>& ScoreHandlers::Scripts() { return kScripts; }

void ScoreHandlers::SetPostRate(double perSecond, double burst) {
  // A null limiter means no limit, which PostScore tests for. Setting a new rate also forgets what
  // players have used up.
  postLimiter_ = perSecond > 0 ? std::make_unique<RateLimiter>(perSecond, burst) : nullptr;
}

bool ScoreHandlers::IsScript(std::string_view path) {
  for (const std::string_view script : kScripts) {
    if (script == path) return true;
  }
  return false;
}

bool ScoreHandlers::IsIdUser(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdUserBytes) return false;
  for (const char c : id) {
    // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
    // and be taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// "12" gives 12 and "500" gives 30, while "0" and "-5" give 1. An empty text, a lone minus or any
// other character gives 30.
int ScoreHandlers::ClampLimit(std::string_view text) {
  if (text.empty()) return kMaxBoardRows;
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return kMaxBoardRows;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return kMaxBoardRows;
    // Capping at each digit keeps a number of any length from overflowing, and the cap is still
    // far above the 30 rows allowed.
    value = std::min<int64_t>(value * 10 + (c - '0'), 1'000'000);
  }
  if (negative || value < 1) return 1;
  return static_cast<int>(std::min<int64_t>(value, kMaxBoardRows));
}

void ScoreHandlers::Handle(std::string_view path, const FormFields& form, Answer& answer) {
  // The server reuses one Answer per thread, so the status of an earlier refusal must not carry
  // over.
  answer.status = 200;
  const std::string_view table = form.Get("table");
  if (path == kMissionScript || path == kChallengeScript) {
    const bool mission = path == kMissionScript;
    if (table != (mission ? kMissionTable : kChallengeTable)) return Refuse(answer, 400, "unknown table");
    return GoalOfTheDay(mission ? GoalKind::mission : GoalKind::challenge, answer);
  }
  if (table != kScoreTable) return Refuse(answer, 400, "unknown table");
  if (path == kPostScript) return PostScore(form, answer);
  // The path is not checked here: one that is no known script would get the world board, so
  // callers ask IsScript first.
  Board(path, form, answer);
}

void ScoreHandlers::PostScore(const FormFields& form, Answer& answer) {
  ScorePost post;
  const std::string_view id = form.Get("idUser");
  if (!IsIdUser(id)) return Refuse(answer, 400, "refused: idUser");
  const auto score = Count(form.Get("score"), kMaxScore);
  if (!score) return Refuse(answer, 400, "refused: score");
  int64_t races[3] = {0, 0, 0};
  const char* raceFields[3] = {"win", "lose", "fail"};
  for (int i = 0; i < 3; ++i) {
    const std::string* text = form.Find(raceFields[i]);
    if (!text) continue;  // an older client that sends no race counts raced none
    const auto count = Count(*text, kMaxRacesPerPost);
    // A count that is present but empty or unreadable refuses the whole post; only an absent field
    // counts as zero.
    if (!count) return Refuse(answer, 400, std::string("refused: ") + raceFields[i]);
    races[i] = *count;
  }
  // Beyond the per-address rate, one player cannot flood the store or the race board either.
  post.idUser.assign(id);
  // Asked after the fields are checked, so a malformed post does not use up the player's
  // allowance.
  if (postLimiter_ && !postLimiter_->Allow(post.idUser, std::chrono::steady_clock::now()))
    return Refuse(answer, 429, "too many posts");
  // An older total that piled up offline still lands, capped, so the post itself is never lost.
  int64_t roomLeft = kMaxRacesAddedPerPost;
  // Wins take room first: 15 wins, 10 losses and 3 fails are stored as 15, 5 and 0.
  for (int64_t& count : races) {
    count = std::min(count, roomLeft);
    roomLeft -= count;
  }
  post.name = CleanName(form.Get("name"));
  post.avatar = CleanAvatar(form.Get("avatar"));
  // With no host list set, any avatar becomes kNullText. The pointer is tested before it is
  // dereferenced.
  if (post.avatar != kNullText && !(avatarHosts_ && IsUnderAvatarHosts(post.avatar, *avatarHosts_)))
    post.avatar = kNullText;
  post.country = CleanCountry(form.Get("country"));
  post.score = *score;
  post.win = races[0];
  post.lose = races[1];
  post.fail = races[2];
  post.at = NextStamp();
  // The argument is evaluated first, so the store has the post before the cache is told of it.
  boards_->Posted(post, store_.Post(post));
  answer.body = "Done";
}

void ScoreHandlers::Board(std::string_view path, const FormFields& form, Answer& answer) {
  const int limit = ClampLimit(form.Get("limit"));
  // Verified-only applies to the world and country boards; the multiplayer board stays the same.
  const BoardKind world = verifiedOnly_ ? BoardKind::verifiedWorld : BoardKind::world;
  if (path == kMultiplayerScript) return boards_->Answer(BoardKind::multiplayer, {}, limit, answer.body);
  if (path != kCountryScript) return boards_->Answer(world, {}, limit, answer.body);
  const std::string country = CleanCountry(form.Get("country"));
  // A player with no known country sees everyone rather than an empty board.
  if (country == kNullText) return boards_->Answer(world, {}, limit, answer.body);
  boards_->Answer(verifiedOnly_ ? BoardKind::verifiedCountry : BoardKind::country, country, limit, answer.body);
}

void ScoreHandlers::GoalOfTheDay(GoalKind kind, Answer& answer) {
  std::vector<std::string> goals;
  // Stored goals were checked when added, but the file may have been edited by other means:
  // nothing the game cannot read is ever served.
  for (std::string& text : store_.Goals(kind)) {
    const std::string problem = GoalFormatProblem(kind, text);
    if (problem.empty()) {
      goals.push_back(std::move(text));
      continue;
    }
    std::lock_guard lock(warnedMutex_);
    // insert reports true only for a text not seen before, so a bad goal is logged once and not on
    // each request. Requests run on several threads, hence the lock.
    if (warned_.insert(text).second)
      warn_(std::string("skipping stored ") + GoalKindName(kind) + " \"" + text + "\": " + problem);
  }
  for (const Goal& goal : fileGoals_) {
    if (goal.kind == kind) goals.push_back(goal.text);
  }
  // The built-in list is used only when neither the store nor the file gave a usable goal; a
  // single good one displaces it. With no goal for the day the body is the word null.
  const std::string* today = GoalForDay(goals.empty() && defaultGoals_ ? DefaultGoals(kind) : goals, today_());
  answer.body = today ? *today : "null";
}

int64_t ScoreHandlers::NextStamp() {
  // Microseconds, strictly rising even within one microsecond, so ties keep the order of posts.
  const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  int64_t last = lastStamp_.load();
  int64_t next = 0;
  do {
    // With the last stamp at 1,000 and the clock at 1,000, or set back to 990, the next is 1,001.
    // If another thread stores first, the failed exchange reloads last and the stamp is worked out
    // again, so no two posts share one.
    next = std::max(now, last + 1);
  } while (!lastStamp_.compare_exchange_weak(last, next));
  return next;
}

}  // namespace plimbury_score
