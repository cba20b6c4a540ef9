#pragma once
// The store's SQLite connections, shared by the score and the social halves of the store.
#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <optional>
#include <string>
#include <unordered_map>

#include "score/SqliteScoreStore.h"

namespace plimbury_score {

inline constexpr int kBusyTimeoutMs = 5000;

struct SqliteScoreStore::Connection {
  explicit Connection(const std::string& path)
      : db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOMUTEX, kBusyTimeoutMs) {
    // In WAL mode NORMAL loses no data when the process dies, only on a power cut.
    db.exec("PRAGMA synchronous = NORMAL");
  }

  // Each statement is compiled once per connection and reset before every use.
  SQLite::Statement& Prepared(std::optional<SQLite::Statement>& slot, const char* sql) {
    if (!slot) {
      slot.emplace(db, sql);
    } else {
      slot->reset();
      slot->clearBindings();
    }
    return *slot;
  }

  SQLite::Database db;
  std::optional<SQLite::Statement> post, import, world, country, multiplayer, find, count, addGoal, goals,
      verifiedWorld, verifiedCountry, markVerified, countryOf;

  // The social statements, compiled on first use and kept by their text.
  SQLite::Statement& Prepared(const char* sql) {
    auto it = statements.find(sql);
    if (it == statements.end()) return statements.try_emplace(sql, db, sql).first->second;
    it->second.reset();
    it->second.clearBindings();
    return it->second;
  }
  std::unordered_map<const char*, SQLite::Statement> statements;
};

// A reader connection borrowed from the idle list for one operation.
class SqliteScoreStore::Lease {
 public:
  explicit Lease(SqliteScoreStore& store) : store_(store) {
    {
      std::lock_guard lock(store_.idleMutex_);
      if (!store_.idle_.empty()) {
        connection_ = std::move(store_.idle_.back());
        store_.idle_.pop_back();
      }
    }
    if (!connection_) connection_ = store_.Open();
  }
  ~Lease() {
    std::lock_guard lock(store_.idleMutex_);
    store_.idle_.push_back(std::move(connection_));
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  Connection* operator->() { return connection_.get(); }
  Connection& operator*() { return *connection_; }

 private:
  SqliteScoreStore& store_;
  std::unique_ptr<Connection> connection_;
};

// Text bound without a copy: every caller keeps the string alive until the statement has run,
// and the next use clears the bindings before anything else.
inline void BindText(SQLite::Statement& statement, int index, const std::string& text) {
  statement.bindNoCopy(index, text);
}

// A statement left on a row keeps its read open, which would hold back the WAL checkpoint.
struct ResetAfterRead {
  SQLite::Statement& statement;
  ~ResetAfterRead() { statement.reset(); }
};

// The social tables, created beside the players' at start.
void CreateSocialTables(SQLite::Database& db);

}  // namespace plimbury_score
