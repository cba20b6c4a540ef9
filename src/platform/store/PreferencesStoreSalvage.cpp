// What can still be read of a damaged store: a bad page costs the rows on it, not the rest.
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "platform/store/PreferencesStore.h"

namespace engine {

namespace {
// Enough to step over a damaged run of rows many times the size of any store the game writes.
constexpr int kMostProbes = 64;
constexpr int64_t kLongestStep = int64_t{1} << 32;
}  // namespace

std::vector<PreferencesStore::Row> PreferencesStore::SalvageRows() {
  std::vector<Row> rows;
  std::unordered_set<std::string> seen;
  auto take = [&](SQLite::Statement& statement, int first) {
    Row row;
    row.key = statement.getColumn(first).getString();
    row.entry.kind = statement.getColumn(first + 1).getInt();
    row.entry.text = statement.getColumn(first + 2).getString();
    row.entry.number = statement.getColumn(first + 3).getInt();
    // A row of a damaged page may read as anything; only the two kinds this store writes are kept.
    if (row.key.empty() || (row.entry.kind != 0 && row.entry.kind != 1)) return;
    if (seen.insert(row.key).second) rows.push_back(std::move(row));
  };

  // 1. The table in row order. A read that fails stands on a damaged page: seek further ahead, in
  //    growing steps, until the rows after it are reached.
  try {
    SQLite::Statement scan(*db_, "SELECT rowid, key, kind, text, number FROM prefs WHERE rowid >= ? ORDER BY rowid");
    int64_t from = 1, step = 1;
    for (int probe = 0; probe < kMostProbes; ++probe) {
      try {
        scan.tryReset();
        scan.bind(1, from);
        while (scan.executeStep()) {
          from = scan.getColumn(0).getInt64() + 1;
          step = 1;
          take(scan, 1);
        }
        break;
      } catch (const std::exception&) {
        if (from > std::numeric_limits<int64_t>::max() - step) break;
        from += step;
        step = std::min<int64_t>(step * 2, kLongestStep);
      }
    }
  } catch (const std::exception&) {
    // The table cannot even be named: only the key index below may still help.
  }

  // 2. Keys the key index still knows, looked up one by one: rows the steps above went past.
  std::vector<std::string> missing;
  try {
    SQLite::Statement keys(*db_, "SELECT key FROM prefs ORDER BY key");
    while (keys.executeStep()) {
      std::string key = keys.getColumn(0).getString();
      if (!seen.count(key)) missing.push_back(std::move(key));
    }
  } catch (const std::exception&) {
  }
  if (!missing.empty()) {
    try {
      SQLite::Statement lookup(*db_, "SELECT key, kind, text, number FROM prefs WHERE key = ?");
      for (const std::string& key : missing) {
        try {
          lookup.tryReset();
          lookup.bind(1, key);
          if (lookup.executeStep()) take(lookup, 0);
        } catch (const std::exception&) {
        }
      }
    } catch (const std::exception&) {
    }
  }
  return rows;
}

void PreferencesStore::WriteRows(SQLite::Database& db, const std::vector<Row>& rows) {
  SQLite::Transaction transaction(db);
  SQLite::Statement insert(db, "INSERT OR REPLACE INTO prefs (key, kind, text, number) VALUES (?, ?, ?, ?)");
  for (const Row& row : rows) {
    insert.tryReset();
    insert.bind(1, row.key);
    insert.bind(2, row.entry.kind);
    if (row.entry.kind == 0) {
      insert.bind(3, row.entry.text);
    } else {
      insert.bind(3);
    }
    insert.bind(4, row.entry.number);
    insert.exec();
  }
  transaction.commit();
}

}  // namespace engine
