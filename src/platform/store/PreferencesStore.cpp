// Reads, staged writes and saves of the preferences store; opening it and its faults are in
// PreferencesStoreOpen.cpp.
#include "platform/store/PreferencesStore.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

namespace {
// These values are stored in the kind column, so changing them would make existing files read
// wrongly.
constexpr int kText = 0;
constexpr int kInteger = 1;
// A save in the middle of play waits this long for another writer; past it the changes stay
// staged for the next save, rather than freezing the game.
constexpr int kSaveWaitMs = 250;
}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  store->inMemory_ = true;
  store->db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Until this has run there is no select statement, and Read would find only staged values.
  store->Prepare();
  return store;
}

PreferencesStore::~PreferencesStore() {
  if (db_ && HasUnsavedChanges()) {
    // The last save of the session may wait as long as the open does.
    try {
      // A destructor must not throw, so a failure here only means the last save keeps the shorter
      // wait.
      db_->setBusyTimeout(kOpenWaitMs);
    } catch (const std::exception&) {
    }
    Save();
  }
  // Closed before the lock is released, so another game cannot get the lock while this one still
  // has the database open.
  Close();
  if (lockFd_ >= 0) ::close(lockFd_);
}

void PreferencesStore::OpenFile(int waitMs) {
  db_ = std::make_unique<SQLite::Database>(path_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db_->setBusyTimeout(waitMs);
  // Every page of the tables, not just an index: a damaged page is found here, not by a later save.
  {
    // Only the first line of the first answer is kept, for the log. The block ends the statement
    // before the journal mode changes, which SQLite refuses while a read is under way.
    SQLite::Statement check(*db_, "PRAGMA quick_check");
    std::string verdict = check.executeStep() ? check.getColumn(0).getString() : std::string("no answer");
    if (verdict != "ok") throw DamagedStore(verdict.substr(0, verdict.find('\n')));
  }
  db_->exec("PRAGMA journal_mode=WAL");
  // In WAL mode, FULL syncs the log at each commit, so a committed save survives a power cut.
  db_->exec("PRAGMA synchronous=FULL");
  Prepare();
  // Another program writing the file is waited for here, once, rather than by every save.
  db_->exec("BEGIN IMMEDIATE");
  db_->exec("ROLLBACK");
  db_->setBusyTimeout(kSaveWaitMs);
}

void PreferencesStore::Prepare() {
  // The table has to exist first, because SQLite resolves its name when the statements below are
  // prepared.
  db_->exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
            "text TEXT, number INTEGER)");
  select_ = std::make_unique<SQLite::Statement>(*db_, "SELECT kind, text, number FROM prefs WHERE key = ?");
  // Every column is replaced, so a key that changes from text to integer keeps nothing of its old
  // value.
  upsert_ = std::make_unique<SQLite::Statement>(
      *db_, "INSERT INTO prefs (key, kind, text, number) VALUES (?, ?, ?, ?) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, text = excluded.text, number = excluded.number");
  remove_ = std::make_unique<SQLite::Statement>(*db_, "DELETE FROM prefs WHERE key = ?");
}

void PreferencesStore::Close() {
  // The statements belong to the connection and must go before it.
  select_.reset();
  upsert_.reset();
  remove_.reset();
  db_.reset();
}

void PreferencesStore::KeepInMemory() {
  // Staged changes are left alone: they stay over the copy and go into it at the next Save.
  if (inMemory_ || !db_) return;
  auto memory = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  try {
    SQLite::Backup copy(*memory, *db_);
    // A busy or locked file comes back as a result, not an exception, so it is turned into one
    // here.
    if (copy.executeStep() != SQLITE_DONE) throw std::runtime_error("the file stayed busy");
  } catch (const std::exception& e) {
    Log::Warningf("the saved values could not be copied into memory (%s); this session starts without them", e.what());
    // A new database, since the failed copy may have left part of the file in the old one.
    memory = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  }
  Close();
  db_ = std::move(memory);
  Prepare();
  inMemory_ = true;
  // The file is no longer used, so another game may take the folder.
  if (lockFd_ >= 0) {
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

bool PreferencesStore::Save() {
  if (!HasUnsavedChanges()) return true;
  if (!db_) return false;
  try {
    // Asks for the write lock at once, so a busy file fails here before any change is applied.
    db_->exec("BEGIN IMMEDIATE");
    ApplyPending();
    db_->exec("COMMIT");
  } catch (const std::exception& e) {
    // Leave nothing half-done: the statements ready again, no transaction open, the changes staged.
    upsert_->tryReset();
    remove_->tryReset();
    // Autocommit is off only while a transaction is open. SQLite ends some failed transactions
    // itself, and a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db_->getHandle())) {
      try {
        db_->exec("ROLLBACK");
      } catch (const std::exception&) {
      }
    }
    // Only the first failure in a row is logged, so saving after every change does not flood the
    // log.
    if (failedSaves_++ == 0)
      Log::Errorf("saving preferences to %s failed (%s); the changes are kept and written by the next save that "
                  "works",
                  path_.empty() ? "memory" : path_.c_str(), e.what());
    return false;
  }
  // Reached only after the commit. The slots stay in pending_ with their strings, ready for reuse.
  pendingCount_ = 0;
  clearAll_ = false;
  if (failedSaves_ > 0) {
    Log::Infof("preferences saved again, after %d failed saves", failedSaves_);
    failedSaves_ = 0;
  }
  return true;
}

void PreferencesStore::ApplyPending() {
  // Goes first: DeleteAll dropped what was staged before it, so all remaining changes came later
  // and must survive the clearing.
  if (clearAll_) db_->exec("DELETE FROM prefs");
  for (size_t i = 0; i < pendingCount_; ++i) {
    const Pending& change = pending_[i];
    SQLite::Statement& statement = change.erase ? *remove_ : *upsert_;
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    statement.tryReset();
    statement.bind(1, change.key);
    if (!change.erase) {
      statement.bind(2, change.entry.kind);
      if (change.entry.kind == kText) {
        statement.bind(3, change.entry.text);
      } else {
        // Binds NULL. Bindings outlive a reset, so without this an integer would be stored with
        // the text of the change before it.
        statement.bind(3);
      }
      statement.bind(4, change.entry.number);
    }
    statement.exec();
    statement.tryReset();
  }
}

const PreferencesStore::Pending* PreferencesStore::FindPending(const std::string& key) const {
  // Slots from pendingCount_ on hold leftovers of earlier saves and must not be searched.
  for (size_t i = 0; i < pendingCount_; ++i)
    if (pending_[i].key == key) return &pending_[i];
  return nullptr;
}

// Keeps one slot per key, so the last write wins: setting a key to 1 and then 2 saves a single row
// with 2. A reused slot still has its old erase flag and entry, which the caller must set. The
// reference holds only until the next Stage, which may grow the vector.
PreferencesStore::Pending& PreferencesStore::Stage(const std::string& key) {
  for (size_t i = 0; i < pendingCount_; ++i)
    if (pending_[i].key == key) return pending_[i];
  if (pendingCount_ == pending_.size()) pending_.emplace_back();
  Pending& slot = pending_[pendingCount_++];
  slot.key.assign(key);
  return slot;
}

std::optional<PreferencesStore::Entry> PreferencesStore::Read(const std::string& key) const {
  // Staged changes hide the stored row, so a value can be read back before it is saved, and a
  // staged deletion reads as missing.
  if (const Pending* change = FindPending(key)) {
    if (change->erase) return std::nullopt;
    return change->entry;
  }
  // After DeleteAll the rows are still in the database until the next save, so they must not be
  // read.
  if (clearAll_ || !select_) return std::nullopt;
  try {
    select_->tryReset();
    select_->bind(1, key);
    std::optional<Entry> entry;
    if (select_->executeStep())
      entry = Entry{select_->getColumn(0).getInt(), select_->getColumn(1).getString(), select_->getColumn(2).getInt()};
    // Stepping to a row leaves the read open; the reset ends it, so it does not hold on to an old
    // state of the database.
    select_->tryReset();
    return entry;
  } catch (const std::exception& e) {
    select_->tryReset();
    Log::Errorf("reading preference %s failed: %s", key.c_str(), e.what());
    return std::nullopt;
  }
}

bool PreferencesStore::HasKey(const std::string& key) const { return Read(key).has_value(); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
  auto entry = Read(key);
  // The kinds are not converted: a key holding an integer gives the fallback here, as a text does
  // in GetInt.
  return entry && entry->kind == kText ? entry->text : fallback;
}

int PreferencesStore::GetInt(const std::string& key, int fallback) const {
  auto entry = Read(key);
  return entry && entry->kind == kInteger ? entry->number : fallback;
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
  Pending& change = Stage(key);
  change.erase = false;
  change.entry.kind = kText;
  change.entry.text.assign(value);
  change.entry.number = 0;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
  Pending& change = Stage(key);
  change.erase = false;
  change.entry.kind = kInteger;
  change.entry.text.clear();
  change.entry.number = value;
}

// The slot's old entry may stay, because erase is checked before the entry is used. Deleting a
// missing key is harmless: the statement matches no row.
void PreferencesStore::DeleteKey(const std::string& key) { Stage(key).erase = true; }

void PreferencesStore::DeleteAll() {
  // Earlier staged changes would be wiped anyway; those staged after this call are kept.
  pendingCount_ = 0;
  clearAll_ = true;
}

bool PreferencesStore::IsInteger(const std::string& key) const {
  auto entry = Read(key);
  return entry && entry->kind == kInteger;
}

std::vector<std::string> PreferencesStore::Keys() const {
  std::vector<std::string> keys;
  if (!clearAll_ && db_) {
    try {
      SQLite::Statement all(*db_, "SELECT key FROM prefs");
      while (all.executeStep()) {
        std::string key = all.getColumn(0).getString();
        // Keys with a staged change are left to the loop below, so none is listed twice. With a
        // and b stored, a staged for deletion and b and c set, the result is b and c.
        if (!FindPending(key)) keys.push_back(std::move(key));
      }
    } catch (const std::exception& e) {
      Log::Errorf("listing preferences failed: %s", e.what());
    }
  }
  for (size_t i = 0; i < pendingCount_; ++i)
    if (!pending_[i].erase) keys.push_back(pending_[i].key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace engine
