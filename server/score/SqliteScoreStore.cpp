/*
 * Keeps players, their scores and the goals in one SQLite file in WAL mode. Writes go through a
 * single connection, writer_, under writeMutex_, while a read borrows a connection of its own
 * through a Lease and so runs beside them. A write sets written_ under checkpointMutex_, and the
 * background thread in CheckpointLoop then folds the log into the database file. Where both
 * mutexes are held, writeMutex_ is taken first; the loop lets go of checkpointMutex_ before it
 * asks for the other, which keeps the two from deadlocking.
 */
#include "score/SqliteScoreStore.h"

#include "score/SqliteConnection.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <filesystem>
#include <optional>

namespace plimbury_score {

namespace {

// The longest the loop sleeps between two looks, so the writes of one interval share a checkpoint.
constexpr auto kCheckpointEvery = std::chrono::milliseconds(500);

// The indexes make every board a walk of at most limit index entries, whatever the player count.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY,
  idUser TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  country TEXT NOT NULL,
  score INTEGER NOT NULL,
  scoreReached INTEGER NOT NULL,
  wins INTEGER NOT NULL DEFAULT 0,
  losses INTEGER NOT NULL DEFAULT 0,
  fails INTEGER NOT NULL DEFAULT 0,
  winsReached INTEGER NOT NULL DEFAULT 0,
  verified INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS playersByScore ON players(score DESC, scoreReached);
CREATE INDEX IF NOT EXISTS playersByCountry ON players(country, score DESC, scoreReached);
CREATE INDEX IF NOT EXISTS playersByWins ON players(wins DESC, winsReached)
  WHERE wins + losses + fails > 0;
CREATE TABLE IF NOT EXISTS goals(
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL CHECK(kind IN ('mission', 'challenge')),
  text TEXT NOT NULL,
  UNIQUE(kind, text));
)sql";

// Files made before replays were verified lack the column; it is added in place, all unverified.
constexpr const char* kVerifiedIndexes = R"sql(
CREATE INDEX IF NOT EXISTS verifiedByScore ON players(score DESC, scoreReached) WHERE verified = 1;
CREATE INDEX IF NOT EXISTS verifiedByCountry ON players(country, score DESC, scoreReached) WHERE verified = 1;
)sql";

// In the update, players.x is the stored value and excluded.x the posted one. With 500 stored, a
// post of 400 or 500 leaves score, scoreReached and verified alone; 600 replaces the score, takes
// the new time and clears verified, since the mark belonged to the old score. winsReached moves on
// a win or on a player's first race result, so a loss does not cost a player their place among
// equal wins.
constexpr const char* kPost = R"sql(
INSERT INTO players(idUser, name, avatar, country, score, scoreReached, wins, losses, fails, winsReached)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?6)
ON CONFLICT(idUser) DO UPDATE SET
  name = excluded.name,
  avatar = excluded.avatar,
  country = excluded.country,
  score = MAX(players.score, excluded.score),
  verified = CASE WHEN excluded.score > players.score THEN 0 ELSE players.verified END,
  scoreReached = CASE WHEN excluded.score > players.score THEN excluded.scoreReached
                      ELSE players.scoreReached END,
  winsReached = CASE WHEN excluded.wins > 0 OR players.wins + players.losses + players.fails = 0
                     THEN excluded.winsReached ELSE players.winsReached END,
  wins = players.wins + excluded.wins,
  losses = players.losses + excluded.losses,
  fails = players.fails + excluded.fails
RETURNING score, wins, wins + losses + fails > 0
)sql";
constexpr const char* kCountryOf = "SELECT country FROM players WHERE idUser = ?1";

constexpr const char* kImport =
    "INSERT OR REPLACE INTO players(idUser, name, avatar, country, score, scoreReached, wins, losses, "
    "fails, winsReached) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
// The board queries share one column order, which ReadBoard reads by position: name, avatar,
// value, country, verified, idUser. A change to one needs the same change in the others and in
// ReadBoard.
constexpr const char* kWorld =
    "SELECT name, avatar, score, country, verified, idUser FROM players ORDER BY score DESC, scoreReached LIMIT ?1";
constexpr const char* kCountry =
    "SELECT name, avatar, score, country, verified, idUser FROM players WHERE country = ?1 ORDER BY score DESC, scoreReached "
    "LIMIT ?2";
// The condition verified = 1 repeats that of the partial index, which is what lets SQLite use it.
constexpr const char* kVerifiedWorld =
    "SELECT name, avatar, score, country, verified, idUser FROM players WHERE verified = 1 ORDER BY score DESC, scoreReached LIMIT ?1";
constexpr const char* kVerifiedCountry =
    "SELECT name, avatar, score, country, verified, idUser FROM players WHERE verified = 1 AND country = ?1 "
    "ORDER BY score DESC, scoreReached LIMIT ?2";
constexpr const char* kMarkVerified = "UPDATE players SET verified = 1 WHERE idUser = ?1 AND score = ?2";
// The ranked value is wins, and the constant 0 fills the verified column that ReadBoard expects.
// The WHERE repeats the condition of playersByWins so that index can serve the query.
constexpr const char* kMultiplayer =
    "SELECT name, avatar, wins, country, 0 AS verified, idUser FROM players WHERE wins + losses + fails > 0 "
    "ORDER BY wins DESC, winsReached LIMIT ?1";
constexpr const char* kFind =
    "SELECT idUser, name, avatar, country, score, scoreReached, wins, losses, fails, winsReached, "
    "verified FROM players WHERE idUser = ?1";
constexpr const char* kCount = "SELECT COUNT(*) FROM players";
constexpr const char* kAddGoal = "INSERT OR IGNORE INTO goals(kind, text) VALUES(?1, ?2)";
constexpr const char* kGoals = "SELECT text FROM goals WHERE kind = ?1 ORDER BY id";

bool HasColumn(SQLite::Database& db, const char* table, const char* column) {
  SQLite::Statement query(db, std::string("PRAGMA table_info(") + table + ")");
  while (query.executeStep()) {
    if (query.getColumn(1).getString() == column) return true;
  }
  return false;
}

}  // namespace

namespace {

// Replaces the contents of rows. Stepping until no row is left also ends the read, so the callers
// need no reset of their own.
void ReadBoard(SQLite::Statement& query, std::vector<BoardRow>& rows) {
  rows.clear();
  while (query.executeStep()) {
    rows.emplace_back();
    BoardRow& row = rows.back();
    const SQLite::Column name = query.getColumn(0);
    const SQLite::Column avatar = query.getColumn(1);
    row.name.assign(name.getText(), static_cast<size_t>(name.getBytes()));
    row.avatar.assign(avatar.getText(), static_cast<size_t>(avatar.getBytes()));
    row.value = query.getColumn(2).getInt64();
    const SQLite::Column country = query.getColumn(3);
    row.country.assign(country.getText(), static_cast<size_t>(country.getBytes()));
    row.verified = query.getColumn(4).getInt() != 0;
    const SQLite::Column idUser = query.getColumn(5);
    row.idUser.assign(idUser.getText(), static_cast<size_t>(idUser.getBytes()));
  }
}


}  // namespace

SqliteScoreStore::SqliteScoreStore(std::string path, int64_t walLimitBytes)
    : path_(std::move(path)), walLimitBytes_(walLimitBytes) {
  writer_ = Open();
  writer_->db.exec("PRAGMA journal_mode = WAL");
  // Must come before the hook is installed: SQLite's automatic checkpoint is itself a WAL hook,
  // and setting it later would replace OnWalCommit.
  writer_->db.exec("PRAGMA wal_autocheckpoint = 0");
  // When the log restarts it is cut back to this size instead of keeping its largest length.
  writer_->db.exec("PRAGMA journal_size_limit = " + std::to_string(walLimitBytes_));
  // Read before the hook is installed, because OnWalCommit multiplies by it.
  pageBytes_ = writer_->db.execAndGet("PRAGMA page_size").getInt64();
  // Told of the log's length at every commit, without a look at the file.
  sqlite3_wal_hook(writer_->db.getHandle(), &SqliteScoreStore::OnWalCommit, this);
  writer_->db.exec(kSchema);
  // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so an older one gets the column
  // here.
  if (!HasColumn(writer_->db, "players", "verified"))
    writer_->db.exec("ALTER TABLE players ADD COLUMN verified INTEGER NOT NULL DEFAULT 0");
  // These indexes name verified in their WHERE, so they can only be made once the column is there.
  writer_->db.exec(kVerifiedIndexes);
  CreateSocialTables(writer_->db);
  // Started last, so an exception in the steps above leaves no running thread behind, and the
  // thread finds the file already in WAL mode.
  checkpointer_ = std::thread([this] { CheckpointLoop(); });
}

SqliteScoreStore::~SqliteScoreStore() {
  {
    // Set under the mutex so that the loop cannot miss it between testing closing_ and going to
    // sleep. The loop then does one last truncating fold, and join waits for it while the members
    // it uses still exist.
    std::lock_guard lock(checkpointMutex_);
    closing_ = true;
  }
  checkpointWake_.notify_all();
  checkpointer_.join();
}

int SqliteScoreStore::OnWalCommit(void* context, sqlite3*, const char*, int frames) {
  auto* store = static_cast<SqliteScoreStore*>(context);
  // Runs inside the commit, so it only raises a flag and leaves the folding to the thread. With
  // pages of 4096 bytes and a limit of 4 MiB, 1024 frames are within it and 1025 ask for a fold.
  // The exchange wakes the loop once per request, however many commits follow. A wake-up that
  // arrives just before the loop sleeps is lost, but the flag is seen at the next timeout.
  if (static_cast<int64_t>(frames) * store->pageBytes_ > store->walLimitBytes_ && !store->foldWanted_.exchange(true))
    store->checkpointWake_.notify_all();
  return SQLITE_OK;
}

void SqliteScoreStore::CheckpointLoop() {
  std::unique_ptr<Connection> connection;
  std::unique_lock lock(checkpointMutex_);
  while (true) {
    checkpointWake_.wait_for(lock, kCheckpointEvery, [this] { return closing_ || foldWanted_; });
    // Copied while the lock is held: if closing_ is set during the fold, this round is not the
    // last, and the next one starts at once and is.
    const bool last = closing_;
    if (written_ || last || foldWanted_) {
      // Cleared before the fold, so a write that commits while it runs sets the flag again and
      // gets a round of its own.
      written_ = false;
      lock.unlock();
      try {
        if (!connection) {
          connection = Open();
          // The size limit is a setting of each connection, so the writer's does not apply here.
          connection->db.exec("PRAGMA journal_size_limit = " + std::to_string(walLimitBytes_));
        }
        // Passive never waits for readers or the writer; but with reads always running it never
        // reaches the log's end, and the log only restarts from a full fold. Past the limit a
        // truncating one waits (up to the busy timeout) for the readers of the old part to finish.
        std::error_code ignored;
        const auto walBytes = std::filesystem::file_size(path_ + "-wal", ignored);
        // Without a log file file_size returns the largest value of its type, which would look
        // like a log over the limit; hence the test of ignored.
        const bool over = foldWanted_.exchange(false) || (!ignored && walBytes > static_cast<uintmax_t>(walLimitBytes_));
        if (last || over) {
          // Posts wait behind the fold: SQLite's lock is not fair, and a steady writer would
          // starve it until the busy timeout while the log kept growing.
          std::lock_guard pausePosts(writeMutex_);
          connection->db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        } else {
          connection->db.exec("PRAGMA wal_checkpoint(PASSIVE)");
        }
      } catch (const std::exception&) {
        // Busy or short of disk: the log keeps the data and the next round tries again.
      }
      lock.lock();
    }
    if (last) return;
  }
}

std::unique_ptr<SqliteScoreStore::Connection> SqliteScoreStore::Open() const {
  return std::make_unique<Connection>(path_);
}

// Returns the values after the merge, not the posted ones: a post of 400 against a stored 500
// reports 500. previousCountry keeps its default for a new player. raced is true once any win,
// loss or fail is on record, the same condition the multiplayer board filters by.
PostOutcome SqliteScoreStore::Post(const ScorePost& post) {
  std::lock_guard lock(writeMutex_);
  PostOutcome outcome;
  // Posts are one at a time under the lock, so the country read here is the one the post replaces.
  SQLite::Statement& before = writer_->Prepared(writer_->countryOf, kCountryOf);
  BindText(before, 1, post.idUser);
  while (before.executeStep()) outcome.previousCountry = before.getColumn(0).getString();
  SQLite::Statement& upsert = writer_->Prepared(writer_->post, kPost);
  BindText(upsert, 1, post.idUser);
  BindText(upsert, 2, post.name);
  BindText(upsert, 3, post.avatar);
  BindText(upsert, 4, post.country);
  upsert.bind(5, post.score);
  upsert.bind(6, post.at);
  upsert.bind(7, post.win);
  upsert.bind(8, post.lose);
  upsert.bind(9, post.fail);
  // Stepped to its end: the write is committed only once the statement is done.
  while (upsert.executeStep()) {
    outcome.score = upsert.getColumn(0).getInt64();
    outcome.wins = upsert.getColumn(1).getInt64();
    outcome.raced = upsert.getColumn(2).getInt() != 0;
  }
  std::lock_guard written(checkpointMutex_);
  written_ = true;
  return outcome;
}

// All or nothing: an exception before commit rolls the whole list back. Unlike Post, it overwrites
// a stored player instead of merging, even with a lower score, and for an id listed twice the
// later record stays. REPLACE inserts a fresh row and the statement does not name verified, so
// imported players start unverified.
void SqliteScoreStore::AddPlayers(const std::vector<PlayerRecord>& players) {
  std::lock_guard lock(writeMutex_);
  SQLite::Transaction transaction(writer_->db);
  for (const PlayerRecord& player : players) {
    SQLite::Statement& insert = writer_->Prepared(writer_->import, kImport);
    BindText(insert, 1, player.idUser);
    BindText(insert, 2, player.name);
    BindText(insert, 3, player.avatar);
    BindText(insert, 4, player.country);
    insert.bind(5, player.score);
    insert.bind(6, player.scoreReached);
    insert.bind(7, player.wins);
    insert.bind(8, player.losses);
    insert.bind(9, player.fails);
    insert.bind(10, player.winsReached);
    insert.exec();
  }
  transaction.commit();
  NoteOtherChange();
  std::lock_guard written(checkpointMutex_);
  written_ = true;
}

void SqliteScoreStore::WorldBoard(int limit, std::vector<BoardRow>& rows) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->world, kWorld);
  query.bind(1, limit);
  ReadBoard(query, rows);
}

void SqliteScoreStore::CountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->country, kCountry);
  // BindText needs a std::string and does not copy it, so this one has to live until ReadBoard has
  // stepped the query to its end.
  const std::string code(country);
  BindText(query, 1, code);
  query.bind(2, limit);
  ReadBoard(query, rows);
}

void SqliteScoreStore::VerifiedWorldBoard(int limit, std::vector<BoardRow>& rows) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->verifiedWorld, kVerifiedWorld);
  query.bind(1, limit);
  ReadBoard(query, rows);
}

void SqliteScoreStore::VerifiedCountryBoard(std::string_view country, int limit, std::vector<BoardRow>& rows) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->verifiedCountry, kVerifiedCountry);
  const std::string code(country);
  BindText(query, 1, code);
  query.bind(2, limit);
  ReadBoard(query, rows);
}

// The score is part of the match, so only the result that was checked gets the mark: if 500 was
// checked and the player has since posted 600, no row matches and the answer is false. An unknown
// player gives false as well.
bool SqliteScoreStore::MarkVerified(std::string_view idUser, int64_t score) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& update = writer_->Prepared(writer_->markVerified, kMarkVerified);
  const std::string id(idUser);
  BindText(update, 1, id);
  update.bind(2, score);
  const bool marked = update.exec() == 1;
  // Noted only when a row was matched; a refused mark changes nothing on the boards.
  if (marked) NoteOtherChange();
  std::lock_guard written(checkpointMutex_);
  written_ = true;
  return marked;
}

void SqliteScoreStore::MultiplayerBoard(int limit, std::vector<BoardRow>& rows) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->multiplayer, kMultiplayer);
  query.bind(1, limit);
  ReadBoard(query, rows);
}

std::optional<PlayerRecord> SqliteScoreStore::FindPlayer(std::string_view idUser) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->find, kFind);
  const std::string id(idUser);
  BindText(query, 1, id);
  // A statement left on a row keeps its read open, which would hold back the WAL checkpoint.
  struct ResetAfter {
    SQLite::Statement& statement;
    ~ResetAfter() { statement.reset(); }
  } resetAfter{query};
  // idUser is unique, so one step is enough. It leaves the statement on its row, and resetAfter,
  // declared after connection, resets it before the Lease hands the connection back to the idle
  // list.
  if (!query.executeStep()) return std::nullopt;
  PlayerRecord player;
  player.idUser = query.getColumn(0).getString();
  player.name = query.getColumn(1).getString();
  player.avatar = query.getColumn(2).getString();
  player.country = query.getColumn(3).getString();
  player.score = query.getColumn(4).getInt64();
  player.scoreReached = query.getColumn(5).getInt64();
  player.wins = query.getColumn(6).getInt64();
  player.losses = query.getColumn(7).getInt64();
  player.fails = query.getColumn(8).getInt64();
  player.winsReached = query.getColumn(9).getInt64();
  player.verified = query.getColumn(10).getInt() != 0;
  return player;
}

int64_t SqliteScoreStore::PlayerCount() {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->count, kCount);
  const int64_t count = query.executeStep() ? query.getColumn(0).getInt64() : 0;
  query.reset();
  return count;
}

// False when the goal is already stored. OR IGNORE also passes over a failed CHECK, so a kind name
// other than 'mission' or 'challenge' would give false rather than an exception.
bool SqliteScoreStore::AddGoal(GoalKind kind, std::string_view text) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& insert = writer_->Prepared(writer_->addGoal, kAddGoal);
  insert.bind(1, GoalKindName(kind));
  const std::string goal(text);
  BindText(insert, 2, goal);
  const bool added = insert.exec() == 1;
  std::lock_guard written(checkpointMutex_);
  written_ = true;
  return added;
}

std::vector<std::string> SqliteScoreStore::Goals(GoalKind kind) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(connection->goals, kGoals);
  query.bind(1, GoalKindName(kind));
  std::vector<std::string> goals;
  while (query.executeStep()) goals.push_back(query.getColumn(0).getString());
  // Ordered by id, not by text; the loop has run the query to its end, so no read stays open on
  // the connection.
  return goals;
}

}  // namespace plimbury_score
