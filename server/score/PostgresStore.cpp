/*
 * Keeps players, their scores and race counts, and a list of goals in PostgreSQL, and reads the
 * ranked boards from them. Each method borrows a connection from the shared pool for its own
 * duration and runs statements prepared under fixed names. Single posts merge into the stored
 * player, while bulk loads replace it. Writes commit before their result is used, and a bulk load,
 * a new verification or a new goal then calls NoteOtherChange. Rows are read by column position,
 * so each SELECT list and its reader must change together.
 */
#include "score/PostgresStore.h"

#include "score/PostgresAddress.h"
#include "score/PostgresMigrations.h"

namespace plimbury_score {

namespace {

// The previous country comes from the statement's snapshot; the row lock then orders posts.
constexpr const char* kPgPost = R"sql(
WITH previous AS (SELECT country FROM players WHERE idUser = $1)
INSERT INTO players(idUser, name, avatar, country, score, scoreReached, wins, losses, fails, winsReached)
VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $6)
ON CONFLICT(idUser) DO UPDATE SET
  name = excluded.name,
  avatar = excluded.avatar,
  country = excluded.country,
  score = GREATEST(players.score, excluded.score),
  verified = CASE WHEN excluded.score > players.score THEN FALSE ELSE players.verified END,
  scoreReached = CASE WHEN excluded.score > players.score THEN excluded.scoreReached
                      ELSE players.scoreReached END,
  winsReached = CASE WHEN excluded.wins > 0 OR players.wins + players.losses + players.fails = 0
                     THEN excluded.winsReached ELSE players.winsReached END,
  wins = players.wins + excluded.wins,
  losses = players.losses + excluded.losses,
  fails = players.fails + excluded.fails
RETURNING score, wins, wins + losses + fails > 0, (SELECT country FROM previous)
)sql";

// A bulk load goes through COPY into a scratch table, then replaces or adds the players in one statement;
// an idUser given twice keeps its last record, as one by one would.
constexpr const char* kPgImportScratch =
    "CREATE TEMPORARY TABLE importPlayers(seq BIGINT GENERATED ALWAYS AS IDENTITY, idUser TEXT, name TEXT, avatar TEXT, country TEXT, score BIGINT, "
    "scoreReached BIGINT, wins BIGINT, losses BIGINT, fails BIGINT, winsReached BIGINT) ON COMMIT DROP";
// DISTINCT ON keeps the first row of each idUser in sort order, and seq DESC makes that the last
// one loaded. Without it a repeated idUser would make the statement fail, since ON CONFLICT DO
// UPDATE may not touch a row twice. Unlike a post, the load overwrites the score even with a lower
// one and clears verified.
constexpr const char* kPgImportMerge = R"sql(
INSERT INTO players(idUser, name, avatar, country, score, scoreReached, wins, losses, fails, winsReached)
SELECT DISTINCT ON (idUser) idUser, name, avatar, country, score, scoreReached, wins, losses, fails, winsReached
FROM importPlayers ORDER BY idUser, seq DESC
ON CONFLICT(idUser) DO UPDATE SET
  name = excluded.name, avatar = excluded.avatar, country = excluded.country, score = excluded.score,
  scoreReached = excluded.scoreReached, wins = excluded.wins, losses = excluded.losses,
  fails = excluded.fails, winsReached = excluded.winsReached, verified = FALSE
)sql";
// Equal scores are ranked by who got there first: 900 reached at time 10 stands above 900 reached
// at time 20. The board queries all return six columns in the same order for PgReadBoard.
constexpr const char* kPgWorld =
    "SELECT name, avatar, score, country, verified, idUser FROM players ORDER BY score DESC, scoreReached LIMIT $1";
constexpr const char* kPgCountry =
    "SELECT name, avatar, score, country, verified, idUser FROM players WHERE country = $1 ORDER BY score DESC, scoreReached LIMIT $2";
constexpr const char* kPgVerifiedWorld =
    "SELECT name, avatar, score, country, verified, idUser FROM players WHERE verified ORDER BY score DESC, scoreReached LIMIT $1";
constexpr const char* kPgVerifiedCountry =
    "SELECT name, avatar, score, country, verified, idUser FROM players WHERE verified AND country = $1 ORDER BY score DESC, "
    "scoreReached LIMIT $2";
// The score test guards against a late check: if a replay for 500 is confirmed after the player
// has moved on to 700, no row matches and 700 stays unverified.
constexpr const char* kPgMarkVerified = "UPDATE players SET verified = TRUE WHERE idUser = $1 AND score = $2";
// Wins take the place of the score and a constant FALSE that of the flag, so that PgReadBoard can
// read this board too. Players without a single race are left out.
constexpr const char* kPgMultiplayer =
    "SELECT name, avatar, wins, country, FALSE AS verified, idUser FROM players WHERE wins + losses + fails > 0 "
    "ORDER BY wins DESC, winsReached LIMIT $1";
constexpr const char* kPgFind =
    "SELECT idUser, name, avatar, country, score, scoreReached, wins, losses, fails, winsReached, "
    "verified FROM players WHERE idUser = $1";
constexpr const char* kPgCount = "SELECT COUNT(*) FROM players";
constexpr const char* kPgAddGoal = "INSERT INTO goals(kind, text) VALUES($1, $2) ON CONFLICT DO NOTHING";
constexpr const char* kPgGoals = "SELECT text FROM goals WHERE kind = $1 ORDER BY id";

// The caller's vector is emptied and refilled, so its storage can be reused between calls. A null
// text column reads as an empty string, while a null number or flag would throw.
void PgReadBoard(const pqxx::result& result, std::vector<BoardRow>& rows) {
  rows.clear();
  for (const pqxx::row& row : result) {
    rows.emplace_back();
    BoardRow& board = rows.back();
    board.name.assign(row[0].c_str(), row[0].size());
    board.avatar.assign(row[1].c_str(), row[1].size());
    board.value = row[2].as<int64_t>();
    board.country.assign(row[3].c_str(), row[3].size());
    board.verified = row[4].as<bool>();
    board.idUser.assign(row[5].c_str(), row[5].size());
  }
}

}  // namespace

void PrepareScoreStatements(pqxx::connection& connection) {
  connection.prepare("post", kPgPost);
  connection.prepare("world", kPgWorld);
  connection.prepare("country", kPgCountry);
  connection.prepare("multiplayer", kPgMultiplayer);
  connection.prepare("verifiedWorld", kPgVerifiedWorld);
  connection.prepare("verifiedCountry", kPgVerifiedCountry);
  connection.prepare("markVerified", kPgMarkVerified);
  connection.prepare("find", kPgFind);
  connection.prepare("count", kPgCount);
  connection.prepare("addGoal", kPgAddGoal);
  connection.prepare("goals", kPgGoals);
}

PostgresStore::PostgresStore(std::string address, int poolSize)
    : pool_(SecuredPostgresAddress(address), poolSize, [](pqxx::connection& connection) {
        // Both halves draw from the same pool, so a connection needs both sets of statements
        // whichever half borrows it.
        PrepareScoreStatements(connection);
        PrepareSocialStatements(connection);
      }) {
  // The first connection migrates and then joins the pool, so a wrong address fails at start.
  PostgresPool::Lease connection(pool_);
  MigratePostgres(*connection);
}

// The upsert keeps the better score and adds up the race counts. With 500 stored, a post of 300
// leaves score, time and verified alone, and so does another 500, so a tie keeps its earlier rank;
// 700 replaces the score and its time and clears verified. The outcome holds the merged totals,
// not the posted values.
PostOutcome PostgresStore::Post(const ScorePost& post) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  const pqxx::row row = work.exec_prepared1("post", post.idUser, post.name, post.avatar, post.country, post.score,
                                            post.at, post.win, post.lose, post.fail);
  work.commit();
  PostOutcome outcome;
  outcome.score = row[0].as<int64_t>();
  outcome.wins = row[1].as<int64_t>();
  outcome.raced = row[2].as<bool>();
  // Null means the player had no row before this post; previousCountry then keeps its default.
  if (!row[3].is_null()) outcome.previousCountry.assign(row[3].c_str(), row[3].size());
  return outcome;
}

void PostgresStore::AddPlayers(const std::vector<PlayerRecord>& players) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  // ON COMMIT DROP removes the scratch table with the transaction, so the next load on the same
  // pooled connection can create it again.
  work.exec(kPgImportScratch);
  {
    // The names are in lower case because PostgreSQL folds unquoted names that way when it creates
    // the table. seq is left out so that the database numbers the rows as they arrive, which the
    // merge depends on; the verified flag of a record is not carried over.
    static const std::vector<std::string> columns{"iduser", "name", "avatar", "country", "score", "scorereached",
                                                  "wins", "losses", "fails", "winsreached"};
    pqxx::stream_to copy(work, "importplayers", columns);
    for (const PlayerRecord& player : players) {
      copy << std::make_tuple(player.idUser, player.name, player.avatar, player.country, player.score,
                              player.scoreReached, player.wins, player.losses, player.fails, player.winsReached);
    }
    // Ends the COPY and reports its errors here. The connection can run no other statement while
    // the stream is open, so this must come before the merge.
    copy.complete();
  }
  work.exec(kPgImportMerge);
  work.commit();
  // Called after the commit, so whoever reacts to it can already read the new rows.
  NoteOtherChange();
}

void PostgresStore::WorldBoard(int limit, std::vector<BoardRow>& rows) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  PgReadBoard(read.exec_prepared("world", limit), rows);
}

void PostgresStore::CountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  PgReadBoard(read.exec_prepared("country", std::string(country), limit), rows);
}

// Lists players whose current score is marked; a higher post clears the mark, and the player
// leaves this board until the new score is verified.
void PostgresStore::VerifiedWorldBoard(int limit, std::vector<BoardRow>& rows) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  PgReadBoard(read.exec_prepared("verifiedWorld", limit), rows);
}

void PostgresStore::VerifiedCountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  PgReadBoard(read.exec_prepared("verifiedCountry", std::string(country), limit), rows);
}

// False when the player is unknown or the stored score differs from the one checked. Marking a
// verified score again still matches its row and returns true.
bool PostgresStore::MarkVerified(std::string_view idUser, int64_t score) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  const pqxx::result result = work.exec_prepared("markVerified", std::string(idUser), score);
  work.commit();
  const bool marked = result.affected_rows() == 1;
  if (marked) NoteOtherChange();
  return marked;
}

void PostgresStore::MultiplayerBoard(int limit, std::vector<BoardRow>& rows) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  PgReadBoard(read.exec_prepared("multiplayer", limit), rows);
}

std::optional<PlayerRecord> PostgresStore::FindPlayer(std::string_view idUser) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  const pqxx::result result = read.exec_prepared("find", std::string(idUser));
  if (result.empty()) return std::nullopt;
  const pqxx::row row = result[0];
  PlayerRecord player;
  player.idUser = row[0].as<std::string>();
  player.name = row[1].as<std::string>();
  player.avatar = row[2].as<std::string>();
  player.country = row[3].as<std::string>();
  player.score = row[4].as<int64_t>();
  player.scoreReached = row[5].as<int64_t>();
  player.wins = row[6].as<int64_t>();
  player.losses = row[7].as<int64_t>();
  player.fails = row[8].as<int64_t>();
  player.winsReached = row[9].as<int64_t>();
  player.verified = row[10].as<bool>();
  return player;
}

int64_t PostgresStore::PlayerCount() {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  // COUNT gives exactly one row even for an empty table, which is what exec_prepared1 insists on;
  // any other number would throw.
  return read.exec_prepared1("count")[0].as<int64_t>();
}

// A goal that clashes with a stored one is skipped and gives false, without a change notice. The
// kind is stored by its name, so renaming a kind would hide its older goals from Goals.
bool PostgresStore::AddGoal(GoalKind kind, std::string_view text) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  const pqxx::result result = work.exec_prepared("addGoal", std::string(GoalKindName(kind)), std::string(text));
  work.commit();
  const bool marked = result.affected_rows() == 1;
  if (marked) NoteOtherChange();
  return marked;
}

std::vector<std::string> PostgresStore::Goals(GoalKind kind) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  std::vector<std::string> goals;
  for (const pqxx::row& row : read.exec_prepared("goals", std::string(GoalKindName(kind))))
    goals.push_back(row[0].as<std::string>());
  return goals;
}

}  // namespace plimbury_score
