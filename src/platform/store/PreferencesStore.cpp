#include "platform/store/PreferencesStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <ctime>

#include "platform/core/Log.h"

namespace engine {

struct PreferencesStore::Entry {
  int kind;  // 0 text, 1 integer
  std::string text;
  int number;
};

namespace {
constexpr int kText = 0;
constexpr int kInteger = 1;

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

bool FolderWritable(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error && !std::filesystem::is_directory(dir)) return false;
  return ::access(dir.c_str(), W_OK | X_OK) == 0;
}
}  // namespace

PreferencesStore::~PreferencesStore() {
  try {
    Save();
  } catch (...) {
  }
}

bool PreferencesStore::Init(const std::string& location) {
  db_ = std::make_unique<SQLite::Database>(location, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Reading the schema fails at once on a file that is not a database.
  db_->exec("PRAGMA journal_mode=WAL");
  db_->exec("PRAGMA synchronous=FULL");
  db_->exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
            "text TEXT, number INTEGER)");
  db_->exec("SELECT count(*) FROM prefs");
  select_ = std::make_unique<SQLite::Statement>(*db_, "SELECT kind, text, number FROM prefs WHERE key = ?");
  upsert_ = std::make_unique<SQLite::Statement>(
      *db_, "INSERT INTO prefs (key, kind, text, number) VALUES (?, ?, ?, ?) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, text = excluded.text, number = excluded.number");
  remove_ = std::make_unique<SQLite::Statement>(*db_, "DELETE FROM prefs WHERE key = ?");
  return true;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  store->inMemory_ = true;
  store->Init(":memory:");
  return store;
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& dataDir) {
  if (!FolderWritable(dataDir)) {
    Log::Errorf("the data folder %s cannot be written: progress of this session will not be kept", dataDir.c_str());
    return OpenInMemory();
  }
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  store->path_ = dataDir / kFileName;
  try {
    store->Init(store->path_.string());
    return store;
  } catch (const std::exception& first) {
    store->select_.reset();
    store->upsert_.reset();
    store->remove_.reset();
    store->db_.reset();
    std::filesystem::path aside = store->path_;
    aside += ".unreadable-" + Timestamp();
    std::error_code error;
    std::filesystem::rename(store->path_, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) {
      std::filesystem::path side = store->path_;
      side += suffix;
      std::filesystem::remove(side, error);
    }
    Log::Errorf("the preferences store %s could not be read (%s); it was moved to %s and the game starts from "
                "defaults",
                store->path_.c_str(), first.what(), aside.c_str());
    store->movedAside_ = aside;
    try {
      store->Init(store->path_.string());
      return store;
    } catch (const std::exception& second) {
      Log::Errorf("a new preferences store could not be made (%s): progress of this session will not be kept",
                  second.what());
      return OpenInMemory();
    }
  }
}

void PreferencesStore::Begin() {
  if (inTransaction_) return;
  db_->exec("BEGIN");
  inTransaction_ = true;
}

void PreferencesStore::Save() {
  if (!inTransaction_ || !db_) return;
  inTransaction_ = false;
  try {
    db_->exec("COMMIT");
  } catch (const std::exception& e) {
    Log::Errorf("saving preferences failed: %s", e.what());
  }
}

std::optional<PreferencesStore::Entry> PreferencesStore::Read(const std::string& key) const {
  try {
    select_->reset();
    select_->bind(1, key);
    if (!select_->executeStep()) return std::nullopt;
    Entry entry{select_->getColumn(0).getInt(), select_->getColumn(1).getString(), select_->getColumn(2).getInt()};
    select_->reset();
    return entry;
  } catch (const std::exception& e) {
    Log::Errorf("reading preference %s failed: %s", key.c_str(), e.what());
    return std::nullopt;
  }
}

void PreferencesStore::Write(const std::string& key, int kind, const std::string* text, int number) {
  try {
    Begin();
    upsert_->reset();
    upsert_->bind(1, key);
    upsert_->bind(2, kind);
    if (text) {
      upsert_->bind(3, *text);
    } else {
      upsert_->bind(3);
    }
    upsert_->bind(4, number);
    upsert_->exec();
    upsert_->reset();
  } catch (const std::exception& e) {
    Log::Errorf("writing preference %s failed: %s", key.c_str(), e.what());
  }
}

bool PreferencesStore::HasKey(const std::string& key) const { return Read(key).has_value(); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
  auto entry = Read(key);
  return entry && entry->kind == kText ? entry->text : fallback;
}

int PreferencesStore::GetInt(const std::string& key, int fallback) const {
  auto entry = Read(key);
  return entry && entry->kind == kInteger ? entry->number : fallback;
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) { Write(key, kText, &value, 0); }
void PreferencesStore::SetInt(const std::string& key, int value) { Write(key, kInteger, nullptr, value); }

void PreferencesStore::DeleteKey(const std::string& key) {
  try {
    Begin();
    remove_->reset();
    remove_->bind(1, key);
    remove_->exec();
    remove_->reset();
  } catch (const std::exception& e) {
    Log::Errorf("deleting preference %s failed: %s", key.c_str(), e.what());
  }
}

void PreferencesStore::DeleteAll() {
  Begin();
  db_->exec("DELETE FROM prefs");
}

std::vector<std::string> PreferencesStore::Keys() const {
  std::vector<std::string> keys;
  SQLite::Statement all(*db_, "SELECT key FROM prefs ORDER BY key");
  while (all.executeStep()) keys.push_back(all.getColumn(0).getString());
  return keys;
}

}  // namespace engine
