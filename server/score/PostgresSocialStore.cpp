// The social half of the PostgreSQL store. Ids are the server's random numbers below 2^53, kept as
// BIGINT; a friendship change locks the pair first, so two servers asking each other at once end as
// friends rather than as two requests.
#include "score/PostgresStore.h"

namespace plimbury_score {

namespace {

// No conflict target is named, so a clash with any unique constraint inserts nothing and raises no
// error; CreateAccount tells the two cases apart by the row count alone.
constexpr const char* kPgSqlCreateAccount =
    "INSERT INTO accounts(id, name, nameKey, passwordHash, avatar) VALUES($1, $2, $3, $4, $5) "
    "ON CONFLICT DO NOTHING";
constexpr const char* kPgSqlAccountByName = "SELECT id, name, passwordHash, avatar FROM accounts WHERE nameKey = $1";
constexpr const char* kPgSqlAccountById = "SELECT id, name, passwordHash, avatar FROM accounts WHERE id = $1";
// The bound is the exact opposite of the one in kPgSqlTokenUser: a token expiring at 1000 still
// answers at 999, and at 1000 it is both refused and open to deletion. Change the two comparisons
// together.
constexpr const char* kPgSqlDropExpiredTokens = "DELETE FROM tokens WHERE expires <= $1";
constexpr const char* kPgSqlAddToken =
    "INSERT INTO tokens(hash, userId, expires) VALUES($1, $2, $3) "
    "ON CONFLICT(hash) DO UPDATE SET userId = excluded.userId, expires = excluded.expires";
constexpr const char* kPgSqlTokenUser = "SELECT userId FROM tokens WHERE hash = $1 AND expires > $2";
constexpr const char* kPgSqlRevokeToken = "DELETE FROM tokens WHERE hash = $1";
// Each of the two picture updates writes both columns, so an upload resets the built-in avatar to
// 0 and a built-in choice erases the upload. Writing one column alone would leave a stale picture
// beside the new choice.
constexpr const char* kPgSqlSetUpload = "UPDATE accounts SET avatar = 0, picture = $2 WHERE id = $1";
constexpr const char* kPgSqlSetBuiltIn = "UPDATE accounts SET avatar = $2, picture = NULL WHERE id = $1";
constexpr const char* kPgSqlUpload = "SELECT picture FROM accounts WHERE id = $1 AND picture IS NOT NULL";
// The newest score replaces the stored one even when it is lower; unlike the players table, no
// maximum is kept here.
constexpr const char* kPgSqlSetAppScore =
    "INSERT INTO appScores(userId, score, at) VALUES($1, $2, $3) "
    "ON CONFLICT(userId) DO UPDATE SET score = excluded.score, at = excluded.at";
constexpr const char* kPgSqlAppScore =
    "SELECT a.id, a.name, s.score FROM appScores s JOIN accounts a ON a.id = s.userId WHERE s.userId = $1";
// The user's own score comes with those of accepted friends, whichever side asked; pending
// requests do not count. Testing with IN rather than joining friendships keeps one line per score,
// and of two equal scores the one with the smaller time ranks first.
constexpr const char* kPgSqlAppScores = R"sql(
SELECT a.id, a.name, s.score FROM appScores s JOIN accounts a ON a.id = s.userId
WHERE s.userId = $1
   OR s.userId IN (SELECT toId FROM friendships WHERE fromId = $1 AND accepted)
   OR s.userId IN (SELECT fromId FROM friendships WHERE toId = $1 AND accepted)
ORDER BY s.score DESC, s.at LIMIT $2)sql";
// The lock belongs to the transaction and goes with its commit or rollback, so there is no unlock
// statement; it must run inside a pqxx::work to cover the statements that follow.
constexpr const char* kPgSqlLockPair = "SELECT pg_advisory_xact_lock($1)";
constexpr const char* kPgSqlFriendRow = "SELECT accepted FROM friendships WHERE fromId = $1 AND toId = $2";
constexpr const char* kPgSqlAddRequest =
    "INSERT INTO friendships(fromId, toId, accepted) VALUES($1, $2, FALSE) ON CONFLICT DO NOTHING";
// $1 is the one who accepts and $2 the one who asked, so the row is looked up in reverse: when 7
// accepts 9, the row from 9 to 7 changes. NOT accepted makes a second accept touch no row.
constexpr const char* kPgSqlAccept =
    "UPDATE friendships SET accepted = TRUE WHERE fromId = $2 AND toId = $1 AND NOT accepted";
// The fourth column tells the direction: FALSE for requests the user sent, TRUE for those
// received. UNION ALL merges nothing, so a pair appears once only because RequestFriend adds a row
// just when neither direction has one. ORDER BY 2 sorts by the other person's name.
constexpr const char* kPgSqlFriends = R"sql(
SELECT f.toId, a.name, f.accepted, FALSE FROM friendships f JOIN accounts a ON a.id = f.toId WHERE f.fromId = $1
UNION ALL
SELECT f.fromId, a.name, f.accepted, TRUE FROM friendships f JOIN accounts a ON a.id = f.fromId WHERE f.toId = $1
ORDER BY 2)sql";
constexpr const char* kPgSqlAddShare =
    "INSERT INTO shares(id, fromId, day, link, title, description) VALUES($1, $2, $3, $4, $5, $6)";
// Ids are random and carry no order, so the rows are sorted by seq, which the insert leaves for
// the table to fill.
constexpr const char* kPgSqlSharesOn =
    "SELECT id, fromId, day, link, title, description FROM shares WHERE fromId = $1 AND day = $2 ORDER BY seq";
constexpr const char* kPgSqlAddAppRequest =
    "INSERT INTO appRequests(id, fromId, day, message, title) VALUES($1, $2, $3, $4, $5)";
constexpr const char* kPgSqlAddRecipient =
    "INSERT INTO appRequestRecipients(requestId, toId) VALUES($1, $2) ON CONFLICT DO NOTHING";
constexpr const char* kPgSqlAppRequestsOn =
    "SELECT id, fromId, day, message, title FROM appRequests WHERE fromId = $1 AND day = $2 ORDER BY seq";
constexpr const char* kPgSqlRecipients = "SELECT toId FROM appRequestRecipients WHERE requestId = $1 ORDER BY toId";

// BIGINT is signed, while ids are unsigned in the program; below 2^53 the value is the same in
// both, and PgIdOf undoes the cast on the way back.
int64_t PgKey(uint64_t id) { return static_cast<int64_t>(id); }
uint64_t PgIdOf(const pqxx::field& field) { return static_cast<uint64_t>(field.as<int64_t>()); }

// One lock number per unordered pair, so both directions of a request take the same lock.
int64_t PgPairLock(uint64_t a, uint64_t b) {
  // Sorting first makes (9, 4) and (4, 9) both low = 4, high = 9.
  const uint64_t low = a < b ? a : b, high = a < b ? b : a;
  // The unsigned product may wrap, which is well defined. Without it, low ^ high would give the
  // pairs (1, 2) and (5, 6) the same lock, 3. Two pairs that still share a number merely wait for
  // each other; the result stays right.
  return static_cast<int64_t>(low * 0x9E3779B97F4A7C15ull ^ high);
}

// Columns are read by position, so both account queries must keep the order id, name,
// passwordHash, avatar. No row becomes nullopt, which callers see as an unknown account.
std::optional<Account> PgReadAccount(const pqxx::result& result) {
  if (result.empty()) return std::nullopt;
  Account account;
  account.id = PgIdOf(result[0][0]);
  account.name = result[0][1].as<std::string>();
  account.passwordHash = result[0][2].as<std::string>();
  account.avatar = result[0][3].as<int>();
  return account;
}

// Serves both appScore and appScores, which therefore have to select id, name and score in the
// same order.
std::vector<SocialScore> PgReadScores(const pqxx::result& result) {
  std::vector<SocialScore> scores;
  for (const pqxx::row& row : result) scores.push_back({PgIdOf(row[0]), row[1].as<std::string>(), row[2].as<int64_t>()});
  return scores;
}

// The accepted flag of the request from -> to, or nothing when there is none.
std::optional<bool> PgRequestRow(pqxx::transaction_base& work, uint64_t from, uint64_t to) {
  const pqxx::result result = work.exec_prepared("friendRow", PgKey(from), PgKey(to));
  if (result.empty()) return std::nullopt;
  return result[0][0].as<bool>();
}

// The outer optional says whether a row exists, the bool inside whether it was accepted.
// Acceptance in either direction wins, and only then does direction matter: with a single pending
// row from 9 to 7, user 7 gets incoming and user 9 gets outgoing. A caller that writes on the
// strength of this answer must hold the pair lock first.
FriendState PgStateBetween(pqxx::transaction_base& work, uint64_t user, uint64_t other) {
  const auto outgoing = PgRequestRow(work, user, other);
  const auto incoming = PgRequestRow(work, other, user);
  if ((outgoing && *outgoing) || (incoming && *incoming)) return FriendState::friends;
  if (incoming) return FriendState::incoming;
  if (outgoing) return FriendState::outgoing;
  return FriendState::none;
}

}  // namespace

// Prepared statements live in one database session, so every connection needs this run before a
// method uses it. The names are matched as plain strings by the exec_prepared calls below; a
// misspelt one fails only when that method runs.
void PrepareSocialStatements(pqxx::connection& connection) {
  connection.prepare("createAccount", kPgSqlCreateAccount);
  connection.prepare("accountByName", kPgSqlAccountByName);
  connection.prepare("accountById", kPgSqlAccountById);
  connection.prepare("dropExpiredTokens", kPgSqlDropExpiredTokens);
  connection.prepare("addToken", kPgSqlAddToken);
  connection.prepare("tokenUser", kPgSqlTokenUser);
  connection.prepare("revokeToken", kPgSqlRevokeToken);
  connection.prepare("setUpload", kPgSqlSetUpload);
  connection.prepare("setBuiltIn", kPgSqlSetBuiltIn);
  connection.prepare("upload", kPgSqlUpload);
  connection.prepare("setAppScore", kPgSqlSetAppScore);
  connection.prepare("appScore", kPgSqlAppScore);
  connection.prepare("appScores", kPgSqlAppScores);
  connection.prepare("lockPair", kPgSqlLockPair);
  connection.prepare("friendRow", kPgSqlFriendRow);
  connection.prepare("addRequest", kPgSqlAddRequest);
  connection.prepare("accept", kPgSqlAccept);
  connection.prepare("friends", kPgSqlFriends);
  connection.prepare("addShare", kPgSqlAddShare);
  connection.prepare("sharesOn", kPgSqlSharesOn);
  connection.prepare("addAppRequest", kPgSqlAddAppRequest);
  connection.prepare("addRecipient", kPgSqlAddRecipient);
  connection.prepare("appRequestsOn", kPgSqlAppRequestsOn);
  connection.prepare("recipients", kPgSqlRecipients);
}

// False means that a clash kept the row out; the existing account is left untouched. The id is
// picked by the caller, who can try again with another after a refusal.
bool PostgresStore::CreateAccount(const Account& account, std::string_view nameKey) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  const pqxx::result result = work.exec_prepared("createAccount", PgKey(account.id), account.name,
                                                 std::string(nameKey), account.passwordHash, account.avatar);
  work.commit();
  return result.affected_rows() == 1;
}

std::optional<Account> PostgresStore::FindAccountByName(std::string_view nameKey) {
  PostgresPool::Lease connection(pool_);
  // A single SELECT is already consistent by itself, so the reads here use nontransaction and save
  // the round trips of BEGIN and COMMIT.
  pqxx::nontransaction read(*connection);
  return PgReadAccount(read.exec_prepared("accountByName", std::string(nameKey)));
}

std::optional<Account> PostgresStore::FindAccount(uint64_t id) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  return PgReadAccount(read.exec_prepared("accountById", PgKey(id)));
}

// Both times must share one clock and unit, since the sweep compares them directly. The sweep and
// the insert commit together, and a hash that is already stored is given the new user and expiry
// instead of failing.
void PostgresStore::AddToken(std::string_view tokenHash, uint64_t user, int64_t expires, int64_t now) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  // Tokens past their time are of no use to anyone: each login sweeps them away.
  work.exec_prepared("dropExpiredTokens", now);
  work.exec_prepared("addToken", std::string(tokenHash), PgKey(user), expires);
  work.commit();
}

// Expiry is tested in the query itself, so a token past its time gives nullopt even while its row
// still waits for the next sweep.
std::optional<uint64_t> PostgresStore::TokenUser(std::string_view tokenHash, int64_t now) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  const pqxx::result result = read.exec_prepared("tokenUser", std::string(tokenHash), now);
  if (result.empty()) return std::nullopt;
  return PgIdOf(result[0][0]);
}

// Revoking an unknown hash deletes no rows and is not an error, so a repeated logout does no harm.
void PostgresStore::RevokeToken(std::string_view tokenHash) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  work.exec_prepared("revokeToken", std::string(tokenHash));
  work.commit();
}

void PostgresStore::SetUploadedPicture(uint64_t user, const std::string& png) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  // The binary wrapper sends the bytes as bytea; as plain text, the zero bytes of a PNG could not
  // be passed through.
  work.exec_prepared("setUpload", PgKey(user), pqxx::binarystring(png.data(), png.size()));
  work.commit();
}

void PostgresStore::SetBuiltInPicture(uint64_t user, int avatar) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  work.exec_prepared("setBuiltIn", PgKey(user), avatar);
  work.commit();
}

// An unknown user and a user without an upload both give nullopt, because the query itself skips
// null pictures.
std::optional<std::string> PostgresStore::UploadedPicture(uint64_t user) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  const pqxx::result result = read.exec_prepared("upload", PgKey(user));
  if (result.empty()) return std::nullopt;
  return pqxx::binarystring(result[0][0]).str();
}

void PostgresStore::SetAppScore(uint64_t user, int64_t score, int64_t at) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  work.exec_prepared("setAppScore", PgKey(user), score, at);
  work.commit();
}

std::optional<SocialScore> PostgresStore::AppScore(uint64_t user) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  std::vector<SocialScore> scores = PgReadScores(read.exec_prepared("appScore", PgKey(user)));
  if (scores.empty()) return std::nullopt;
  // The upsert on userId requires that column to be unique, so there is one row at most and the
  // first is the whole answer.
  return scores.front();
}

// The limit cuts after sorting, so the user's own score can be missing: with a limit of 3 and
// three friends ahead, only the friends are returned.
std::vector<SocialScore> PostgresStore::AppScores(uint64_t user, int limit) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  return PgReadScores(read.exec_prepared("appScores", PgKey(user), limit));
}

FriendState PostgresStore::Friendship(uint64_t user, uint64_t other) {
  PostgresPool::Lease connection(pool_);
  pqxx::read_transaction read(*connection);  // both rows from one snapshot
  return PgStateBetween(read, user, other);
}

FriendState PostgresStore::RequestFriend(uint64_t user, uint64_t other) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  // The lock must come before the state is read. If 7 and 9 ask each other at once, the second
  // waits, then finds the first one's row as incoming and accepts it. This relies on the default
  // read committed level, where each statement sees what was committed before it; a snapshot fixed
  // at the lock call would miss that row.
  work.exec_prepared("lockPair", PgPairLock(user, other));
  FriendState state = PgStateBetween(work, user, other);
  // An open request from the other side is accepted instead of being answered with a second row.
  // For outgoing and friends nothing is written, so asking again is harmless and returns the state
  // as it stands.
  if (state == FriendState::incoming) {
    work.exec_prepared("accept", PgKey(user), PgKey(other));
    state = FriendState::friends;
  } else if (state == FriendState::none) {
    work.exec_prepared("addRequest", PgKey(user), PgKey(other));
    state = FriendState::outgoing;
  }
  work.commit();
  return state;
}

// True only when a pending request from other to user was turned into a friendship; no request,
// one already accepted, or one the user sent all give false. It takes the same lock as
// RequestFriend, so the two cannot interleave on a pair.
bool PostgresStore::AcceptFriend(uint64_t user, uint64_t other) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  work.exec_prepared("lockPair", PgPairLock(user, other));
  const pqxx::result result = work.exec_prepared("accept", PgKey(user), PgKey(other));
  work.commit();
  return result.affected_rows() == 1;
}

std::vector<FriendEntry> PostgresStore::Friends(uint64_t user) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  std::vector<FriendEntry> friends;
  for (const pqxx::row& row : read.exec_prepared("friends", PgKey(user))) {
    FriendEntry entry;
    entry.id = PgIdOf(row[0]);
    entry.name = row[1].as<std::string>();
    const bool accepted = row[2].as<bool>();
    const bool incoming = row[3].as<bool>();
    // Acceptance is tested first because direction no longer matters between friends; only a
    // pending row is split by who sent it.
    entry.state = accepted ? FriendState::friends : incoming ? FriendState::incoming : FriendState::outgoing;
    friends.push_back(std::move(entry));
  }
  return friends;
}

void PostgresStore::RecordShare(const ShareRecord& share) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  work.exec_prepared("addShare", PgKey(share.id), PgKey(share.from), share.day, share.link, share.title,
                     share.description);
  work.commit();
}

// The request and its recipients commit as one, so readers never meet a half-written list; an
// exception on the way rolls everything back. An empty recipient list still records the request.
void PostgresStore::RecordAppRequest(const AppRequestRecord& request) {
  PostgresPool::Lease connection(pool_);
  pqxx::work work(*connection);
  work.exec_prepared("addAppRequest", PgKey(request.id), PgKey(request.from), request.day, request.message,
                     request.title);
  for (const uint64_t to : request.to) work.exec_prepared("addRecipient", PgKey(request.id), PgKey(to));
  work.commit();
}

std::vector<AppRequestRecord> PostgresStore::AppRequestsOn(uint64_t from, std::string_view day) {
  PostgresPool::Lease connection(pool_);
  pqxx::read_transaction read(*connection);
  std::vector<AppRequestRecord> requests;
  for (const pqxx::row& row : read.exec_prepared("appRequestsOn", PgKey(from), std::string(day))) {
    AppRequestRecord request;
    request.id = PgIdOf(row[0]);
    request.from = PgIdOf(row[1]);
    request.day = row[2].as<std::string>();
    request.message = row[3].as<std::string>();
    request.title = row[4].as<std::string>();
    requests.push_back(std::move(request));
  }
  // Recipients are fetched in a second pass, one query per request, so a day with 5 requests costs
  // 6 queries. They come back sorted by id, not in the order given: a request sent to 9 and 4
  // reads as 4, 9.
  for (AppRequestRecord& request : requests) {
    for (const pqxx::row& row : read.exec_prepared("recipients", PgKey(request.id))) request.to.push_back(PgIdOf(row[0]));
  }
  return requests;
}

std::vector<ShareRecord> PostgresStore::SharesOn(uint64_t from, std::string_view day) {
  PostgresPool::Lease connection(pool_);
  pqxx::nontransaction read(*connection);
  std::vector<ShareRecord> shares;
  // The fields are filled by column number, so any change to the SELECT list of kPgSqlSharesOn has
  // to be mirrored here.
  for (const pqxx::row& row : read.exec_prepared("sharesOn", PgKey(from), std::string(day))) {
    ShareRecord share;
    share.id = PgIdOf(row[0]);
    share.from = PgIdOf(row[1]);
    share.day = row[2].as<std::string>();
    share.link = row[3].as<std::string>();
    share.title = row[4].as<std::string>();
    share.description = row[5].as<std::string>();
    shares.push_back(std::move(share));
  }
  return shares;
}

}  // namespace plimbury_score
