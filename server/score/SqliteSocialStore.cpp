// The social half of the SQLite store: accounts, tokens, pictures, the game's scores, friendships,
// shares and invitations. Ids are the server's random numbers, kept as SQLite integers; shares and
// invitations also keep a sequence number, so a day's list reads in the order sent.
#include <SQLiteCpp/SQLiteCpp.h>

#include "score/SqliteConnection.h"
#include "score/SqliteScoreStore.h"

namespace plimbury_score {

namespace {

// Every statement says IF NOT EXISTS, so this can run on each open of a file that already has
// data; it also means a column changed here does not reach a table that exists. The seq columns
// are SQLite's own row numbers, which an insert leaves out and SQLite hands out rising. The
// primary key of friendships starts with fromId, so lookups by toId need the friendshipsTo index.
constexpr const char* kSocialSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  nameKey TEXT NOT NULL UNIQUE,
  passwordHash TEXT NOT NULL,
  avatar INTEGER NOT NULL,
  picture BLOB);
CREATE TABLE IF NOT EXISTS tokens(
  hash TEXT PRIMARY KEY,
  userId INTEGER NOT NULL,
  expires INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS tokensByExpiry ON tokens(expires);
CREATE TABLE IF NOT EXISTS appScores(
  userId INTEGER PRIMARY KEY,
  score INTEGER NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS friendships(
  fromId INTEGER NOT NULL,
  toId INTEGER NOT NULL,
  accepted INTEGER NOT NULL,
  PRIMARY KEY(fromId, toId)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS friendshipsTo ON friendships(toId, fromId);
CREATE TABLE IF NOT EXISTS shares(
  seq INTEGER PRIMARY KEY,
  id INTEGER NOT NULL UNIQUE,
  fromId INTEGER NOT NULL,
  day TEXT NOT NULL,
  link TEXT NOT NULL,
  title TEXT NOT NULL,
  description TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS sharesByDay ON shares(fromId, day);
CREATE TABLE IF NOT EXISTS appRequests(
  seq INTEGER PRIMARY KEY,
  id INTEGER NOT NULL UNIQUE,
  fromId INTEGER NOT NULL,
  day TEXT NOT NULL,
  message TEXT NOT NULL,
  title TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS appRequestsByDay ON appRequests(fromId, day);
CREATE TABLE IF NOT EXISTS appRequestRecipients(
  requestId INTEGER NOT NULL,
  toId INTEGER NOT NULL,
  PRIMARY KEY(requestId, toId)) WITHOUT ROWID;
)sql";

// With no conflict target named, a taken id and a taken nameKey are both skipped without an error;
// the count of changed rows tells the caller.
constexpr const char* kSqlCreateAccount =
    "INSERT INTO accounts(id, name, nameKey, passwordHash, avatar) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT DO NOTHING";
constexpr const char* kSqlAccountByName =
    "SELECT id, name, passwordHash, avatar FROM accounts WHERE nameKey = ?1";
constexpr const char* kSqlAccountById = "SELECT id, name, passwordHash, avatar FROM accounts WHERE id = ?1";
// The sweep and the lookup in kSqlTokenUser split time at the same point: a token with expires
// 1000 still answers at 999, and at 1000 it neither answers nor survives a sweep.
constexpr const char* kSqlDropExpiredTokens = "DELETE FROM tokens WHERE expires <= ?1";
constexpr const char* kSqlAddToken = "INSERT OR REPLACE INTO tokens(hash, userId, expires) VALUES(?1, ?2, ?3)";
constexpr const char* kSqlTokenUser = "SELECT userId FROM tokens WHERE hash = ?1 AND expires > ?2";
constexpr const char* kSqlRevokeToken = "DELETE FROM tokens WHERE hash = ?1";
// This and kSqlSetBuiltIn each write both columns, so a new upload clears the built-in choice and
// a built-in choice drops the stored image. Updating one column alone would leave the two at odds.
constexpr const char* kSqlSetUpload = "UPDATE accounts SET avatar = 0, picture = ?2 WHERE id = ?1";
constexpr const char* kSqlSetBuiltIn = "UPDATE accounts SET avatar = ?2, picture = NULL WHERE id = ?1";
constexpr const char* kSqlUpload = "SELECT picture FROM accounts WHERE id = ?1 AND picture IS NOT NULL";
// The newest score replaces the stored one even when it is lower; no best score is kept here.
constexpr const char* kSqlSetAppScore =
    "INSERT INTO appScores(userId, score, at) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(userId) DO UPDATE SET score = excluded.score, at = excluded.at";
constexpr const char* kSqlAppScore =
    "SELECT a.id, a.name, s.score FROM appScores s JOIN accounts a ON a.id = s.userId WHERE s.userId = ?1";
// The user's own score competes with those of accepted friends, whichever side asked. It counts
// towards the limit too, so with limit 3 and three friends ahead the user is missing from the
// list. Equal scores go to the earlier time first.
constexpr const char* kSqlAppScores = R"sql(
SELECT a.id, a.name, s.score FROM appScores s JOIN accounts a ON a.id = s.userId
WHERE s.userId = ?1
   OR s.userId IN (SELECT toId FROM friendships WHERE fromId = ?1 AND accepted = 1)
   OR s.userId IN (SELECT fromId FROM friendships WHERE toId = ?1 AND accepted = 1)
ORDER BY s.score DESC, s.at LIMIT ?2)sql";
constexpr const char* kSqlFriendRow = "SELECT accepted FROM friendships WHERE fromId = ?1 AND toId = ?2";
constexpr const char* kSqlAddRequest = "INSERT INTO friendships(fromId, toId, accepted) VALUES(?1, ?2, 0)";
// The parameters run against the row's direction: ?1 is the user who accepts, ?2 the one who
// asked. The test on accepted = 0 makes a second accept change no row.
constexpr const char* kSqlAccept =
    "UPDATE friendships SET accepted = 1 WHERE fromId = ?2 AND toId = ?1 AND accepted = 0";
// A friendship is one row, stored in the direction it was asked, so both directions are read. The
// fourth column marks which half a row came from: 0 when the user asked, 1 when the other did. The
// sort by column 2, the name, covers both halves together.
constexpr const char* kSqlFriends = R"sql(
SELECT f.toId, a.name, f.accepted, 0 FROM friendships f JOIN accounts a ON a.id = f.toId WHERE f.fromId = ?1
UNION ALL
SELECT f.fromId, a.name, f.accepted, 1 FROM friendships f JOIN accounts a ON a.id = f.fromId WHERE f.toId = ?1
ORDER BY 2)sql";
constexpr const char* kSqlAddShare =
    "INSERT INTO shares(id, fromId, day, link, title, description) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kSqlSharesOn =
    "SELECT id, fromId, day, link, title, description FROM shares WHERE fromId = ?1 AND day = ?2 ORDER BY seq";
constexpr const char* kSqlAddAppRequest =
    "INSERT INTO appRequests(id, fromId, day, message, title) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSqlAddRecipient =
    "INSERT OR IGNORE INTO appRequestRecipients(requestId, toId) VALUES(?1, ?2)";
constexpr const char* kSqlAppRequestsOn =
    "SELECT id, fromId, day, message, title FROM appRequests WHERE fromId = ?1 AND day = ?2 ORDER BY seq";
constexpr const char* kSqlRecipients =
    "SELECT toId FROM appRequestRecipients WHERE requestId = ?1";

// Ids with the top bit set become negative in the file and come back unchanged through IdOf: the
// largest 64-bit id is stored as -1. Equality works on the stored value, but sorting or comparing
// by size in SQL would not follow the unsigned order.
int64_t Key(uint64_t id) { return static_cast<int64_t>(id); }
uint64_t IdOf(const SQLite::Column& column) { return static_cast<uint64_t>(column.getInt64()); }

// Both account queries must select id, name, passwordHash and avatar in this order, since the
// columns are read by position. No row gives nullopt.
std::optional<Account> ReadAccount(SQLite::Statement& query) {
  ResetAfterRead reset{query};
  if (!query.executeStep()) return std::nullopt;
  Account account;
  account.id = IdOf(query.getColumn(0));
  account.name = query.getColumn(1).getString();
  account.passwordHash = query.getColumn(2).getString();
  account.avatar = query.getColumn(3).getInt();
  return account;
}

// Reads by position as id, name, score, the order both score queries select. The loop runs the
// statement to its end, where SQLite finishes the read, so nothing is left open on a row.
std::vector<SocialScore> ReadScores(SQLite::Statement& query) {
  std::vector<SocialScore> scores;
  while (query.executeStep()) {
    scores.push_back({IdOf(query.getColumn(0)), query.getColumn(1).getString(), query.getColumn(2).getInt64()});
  }
  return scores;
}

// The accepted flag of the request from -> to, or nothing when there is none.
std::optional<bool> RequestRow(SqliteScoreStore::Connection& connection, uint64_t from, uint64_t to) {
  SQLite::Statement& query = connection.Prepared(kSqlFriendRow);
  query.bind(1, Key(from));
  query.bind(2, Key(to));
  // SQLite refuses new bindings on a statement that is still on a row, and StateBetween runs this
  // same statement again at once for the other direction.
  ResetAfterRead reset{query};
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt() != 0;
}

// The answer is seen from user's side. With one open request from 7 to 9, asking for (7, 9) gives
// outgoing and for (9, 7) incoming. An accepted row in either direction outranks an open one, and
// if both directions were open, incoming would win, which RequestFriend turns into a friendship.
FriendState StateBetween(SqliteScoreStore::Connection& connection, uint64_t user, uint64_t other) {
  const auto outgoing = RequestRow(connection, user, other);
  const auto incoming = RequestRow(connection, other, user);
  if ((outgoing && *outgoing) || (incoming && *incoming)) return FriendState::friends;
  if (incoming) return FriendState::incoming;
  if (outgoing) return FriendState::outgoing;
  return FriendState::none;
}

}  // namespace

void CreateSocialTables(SQLite::Database& db) { db.exec(kSocialSchema); }

// Callers hold writeMutex_ and take checkpointMutex_ inside it. Code that takes writeMutex_ while
// holding checkpointMutex_ could deadlock with a write. The flag is set without a notify, so a
// write does not itself wake the checkpoint thread.
void SqliteScoreStore::MarkWritten() {
  std::lock_guard written(checkpointMutex_);
  written_ = true;
}

// Returns false, with the existing account untouched, when either the id or the nameKey is taken.
// The picture column is left NULL, so a new account has no upload.
bool SqliteScoreStore::CreateAccount(const Account& account, std::string_view nameKey) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& insert = writer_->Prepared(kSqlCreateAccount);
  const std::string key(nameKey);
  insert.bind(1, Key(account.id));
  BindText(insert, 2, account.name);
  BindText(insert, 3, key);
  BindText(insert, 4, account.passwordHash);
  insert.bind(5, account.avatar);
  // One changed row means the account was inserted; a skipped conflict counts as zero.
  const bool added = insert.exec() == 1;
  MarkWritten();
  return added;
}

std::optional<Account> SqliteScoreStore::FindAccountByName(std::string_view nameKey) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlAccountByName);
  const std::string key(nameKey);
  BindText(query, 1, key);
  return ReadAccount(query);
}

std::optional<Account> SqliteScoreStore::FindAccount(uint64_t id) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlAccountById);
  query.bind(1, Key(id));
  return ReadAccount(query);
}

void SqliteScoreStore::AddToken(std::string_view tokenHash, uint64_t user, int64_t expires, int64_t now) {
  std::lock_guard lock(writeMutex_);
  const std::string hash(tokenHash);
  // Sweep and insert are committed together, and an exception on the way rolls both back. Declared
  // after the lock, the transaction also ends before the mutex is released, so no other writer can
  // meet it half open on the shared connection.
  SQLite::Transaction transaction(writer_->db);
  // Tokens past their time are of no use to anyone: each login sweeps them away.
  SQLite::Statement& sweep = writer_->Prepared(kSqlDropExpiredTokens);
  sweep.bind(1, now);
  sweep.exec();
  // A hash that is already stored is replaced, taking the new user and expiry.
  SQLite::Statement& insert = writer_->Prepared(kSqlAddToken);
  BindText(insert, 1, hash);
  insert.bind(2, Key(user));
  insert.bind(3, expires);
  insert.exec();
  transaction.commit();
  MarkWritten();
}

// An expired token gives nullopt just like an unknown one, even if no sweep has removed its row
// yet. Nothing is deleted here, as this is a read.
std::optional<uint64_t> SqliteScoreStore::TokenUser(std::string_view tokenHash, int64_t now) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlTokenUser);
  const std::string hash(tokenHash);
  BindText(query, 1, hash);
  query.bind(2, now);
  // Declared after the lease, so it is destroyed first: the statement is dealt with while this
  // call still holds the connection.
  ResetAfterRead reset{query};
  if (!query.executeStep()) return std::nullopt;
  return IdOf(query.getColumn(0));
}

// A hash that is not stored deletes nothing and raises no error, so revoking twice is harmless.
void SqliteScoreStore::RevokeToken(std::string_view tokenHash) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& remove = writer_->Prepared(kSqlRevokeToken);
  const std::string hash(tokenHash);
  BindText(remove, 1, hash);
  remove.exec();
  MarkWritten();
}

void SqliteScoreStore::SetUploadedPicture(uint64_t user, const std::string& png) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& update = writer_->Prepared(kSqlSetUpload);
  update.bind(1, Key(user));
  // SQLite gets a pointer into png, not a copy, so png must stay unchanged until exec returns. The
  // statement outlives this call with that old pointer still bound; each use must therefore bind
  // parameter 2 again before running it, as here.
  update.bindNoCopy(2, png.data(), static_cast<int>(png.size()));
  update.exec();
  MarkWritten();
}

void SqliteScoreStore::SetBuiltInPicture(uint64_t user, int avatar) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& update = writer_->Prepared(kSqlSetBuiltIn);
  update.bind(1, Key(user));
  update.bind(2, avatar);
  update.exec();
  MarkWritten();
}

// An unknown user and a user with a built-in picture both give nullopt, because the query skips
// rows whose picture is NULL.
std::optional<std::string> SqliteScoreStore::UploadedPicture(uint64_t user) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlUpload);
  query.bind(1, Key(user));
  ResetAfterRead reset{query};
  if (!query.executeStep()) return std::nullopt;
  const SQLite::Column picture = query.getColumn(0);
  // The blob's memory belongs to the statement and lasts until it is stepped or reset, so the
  // bytes are copied into the result before the guard goes. The length is passed along because
  // image data may hold zero bytes.
  return std::string(static_cast<const char*>(picture.getBlob()), static_cast<size_t>(picture.getBytes()));
}

void SqliteScoreStore::SetAppScore(uint64_t user, int64_t score, int64_t at) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& upsert = writer_->Prepared(kSqlSetAppScore);
  upsert.bind(1, Key(user));
  upsert.bind(2, score);
  upsert.bind(3, at);
  upsert.exec();
  MarkWritten();
}

// At most one row can match, as userId is the primary key. A score whose account does not exist is
// dropped by the join and reads as no score.
std::optional<SocialScore> SqliteScoreStore::AppScore(uint64_t user) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlAppScore);
  query.bind(1, Key(user));
  std::vector<SocialScore> scores = ReadScores(query);
  if (scores.empty()) return std::nullopt;
  return scores.front();
}

std::vector<SocialScore> SqliteScoreStore::AppScores(uint64_t user, int limit) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlAppScores);
  query.bind(1, Key(user));
  query.bind(2, limit);
  return ReadScores(query);
}

FriendState SqliteScoreStore::Friendship(uint64_t user, uint64_t other) {
  Lease connection(*this);
  return StateBetween(*connection, user, other);
}

// Asking someone who has already asked you accepts their request instead of adding a second row.
// If 9 asked 7, then RequestFriend(7, 9) finds incoming, marks the row from 9 to 7 accepted and
// returns friends. When the two are friends already or the request is still open, nothing is
// written and the present state is returned.
FriendState SqliteScoreStore::RequestFriend(uint64_t user, uint64_t other) {
  std::lock_guard lock(writeMutex_);
  SQLite::Transaction transaction(writer_->db);
  // The state is read on the writer connection, under the same lock and transaction as the change.
  // Read elsewhere, two crossing requests could each see none and leave one row in each direction,
  // which Friends would list twice.
  FriendState state = StateBetween(*writer_, user, other);
  if (state == FriendState::incoming) {
    SQLite::Statement& accept = writer_->Prepared(kSqlAccept);
    accept.bind(1, Key(user));
    accept.bind(2, Key(other));
    accept.exec();
    state = FriendState::friends;
  } else if (state == FriendState::none) {
    SQLite::Statement& insert = writer_->Prepared(kSqlAddRequest);
    insert.bind(1, Key(user));
    insert.bind(2, Key(other));
    insert.exec();
    state = FriendState::outgoing;
  }
  transaction.commit();
  MarkWritten();
  return state;
}

// Only a request from other to user can be accepted, so a user cannot accept a request of their
// own. False means there was no open request, including one accepted before.
bool SqliteScoreStore::AcceptFriend(uint64_t user, uint64_t other) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& accept = writer_->Prepared(kSqlAccept);
  accept.bind(1, Key(user));
  accept.bind(2, Key(other));
  const bool accepted = accept.exec() == 1;
  MarkWritten();
  return accepted;
}

std::vector<FriendEntry> SqliteScoreStore::Friends(uint64_t user) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlFriends);
  query.bind(1, Key(user));
  std::vector<FriendEntry> friends;
  while (query.executeStep()) {
    FriendEntry entry;
    entry.id = IdOf(query.getColumn(0));
    entry.name = query.getColumn(1).getString();
    const bool accepted = query.getColumn(2).getInt() != 0;
    const bool incoming = query.getColumn(3).getInt() != 0;
    // Direction matters just for open requests; once accepted, both sides see friends.
    entry.state = accepted ? FriendState::friends : incoming ? FriendState::incoming : FriendState::outgoing;
    friends.push_back(std::move(entry));
  }
  return friends;
}

// The insert has no conflict clause: a repeated share id breaks the UNIQUE rule and throws, rather
// than being skipped.
void SqliteScoreStore::RecordShare(const ShareRecord& share) {
  std::lock_guard lock(writeMutex_);
  SQLite::Statement& insert = writer_->Prepared(kSqlAddShare);
  insert.bind(1, Key(share.id));
  insert.bind(2, Key(share.from));
  BindText(insert, 3, share.day);
  BindText(insert, 4, share.link);
  BindText(insert, 5, share.title);
  BindText(insert, 6, share.description);
  insert.exec();
  MarkWritten();
}

// The request and its recipients go in as one transaction, so a failure partway leaves neither a
// request without its recipients nor a partial list.
void SqliteScoreStore::RecordAppRequest(const AppRequestRecord& request) {
  std::lock_guard lock(writeMutex_);
  SQLite::Transaction transaction(writer_->db);
  SQLite::Statement& insert = writer_->Prepared(kSqlAddAppRequest);
  insert.bind(1, Key(request.id));
  insert.bind(2, Key(request.from));
  BindText(insert, 3, request.day);
  BindText(insert, 4, request.message);
  BindText(insert, 5, request.title);
  insert.exec();
  for (const uint64_t to : request.to) {
    // SQLite takes new bindings only on a statement reset since its last run, so Prepared is asked
    // again for each recipient. A recipient named twice is stored once.
    SQLite::Statement& recipient = writer_->Prepared(kSqlAddRecipient);
    recipient.bind(1, Key(request.id));
    recipient.bind(2, Key(to));
    recipient.exec();
  }
  transaction.commit();
  MarkWritten();
}

// The day is matched as exact text, so it must be written the way RecordAppRequest stored it. The
// requests are read to the end first, then each gets its recipients from a second query; these
// come without a promised order.
std::vector<AppRequestRecord> SqliteScoreStore::AppRequestsOn(uint64_t from, std::string_view day) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlAppRequestsOn);
  const std::string date(day);
  query.bind(1, Key(from));
  BindText(query, 2, date);
  std::vector<AppRequestRecord> requests;
  while (query.executeStep()) {
    AppRequestRecord request;
    request.id = IdOf(query.getColumn(0));
    request.from = IdOf(query.getColumn(1));
    request.day = query.getColumn(2).getString();
    request.message = query.getColumn(3).getString();
    request.title = query.getColumn(4).getString();
    requests.push_back(std::move(request));
  }
  for (AppRequestRecord& request : requests) {
    SQLite::Statement& recipients = connection->Prepared(kSqlRecipients);
    recipients.bind(1, Key(request.id));
    while (recipients.executeStep()) request.to.push_back(IdOf(recipients.getColumn(0)));
  }
  return requests;
}

std::vector<ShareRecord> SqliteScoreStore::SharesOn(uint64_t from, std::string_view day) {
  Lease connection(*this);
  SQLite::Statement& query = connection->Prepared(kSqlSharesOn);
  const std::string date(day);
  query.bind(1, Key(from));
  BindText(query, 2, date);
  std::vector<ShareRecord> shares;
  while (query.executeStep()) {
    ShareRecord share;
    share.id = IdOf(query.getColumn(0));
    share.from = IdOf(query.getColumn(1));
    share.day = query.getColumn(2).getString();
    share.link = query.getColumn(3).getString();
    share.title = query.getColumn(4).getString();
    share.description = query.getColumn(5).getString();
    shares.push_back(std::move(share));
  }
  return shares;
}

}  // namespace plimbury_score
