#pragma once
// The preferences store: keys holding a text or an integer, in one SQLite file in the data folder.
// Writes are staged in memory and made durable together by Save(), which the game calls after every
// change. A save that fails keeps its changes staged, so the next save that works writes them.
//
// Where its methods live:
//   PreferencesStore.cpp         Reads, staged writes and saves of the preferences store
//   PreferencesStoreOpen.cpp     Opening the preferences store, and what each fault of the file …
//   PreferencesStoreSalvage.cpp  What can still be read of a damaged store
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace engine {

class PreferencesStore {
 public:
  static constexpr const char* kFileName = "preferences.sqlite";
  // Held for the life of the store, so a second game on the same folder knows it is the second.
  static constexpr const char* kLockFileName = "preferences.lock";
  // How long the open waits for another program that holds the file.
  static constexpr int kOpenWaitMs = 3000;

  // Opens (or creates) the store in the folder. Each fault logs one clear line:
  // - a file that is not an SQLite database is moved aside under a timestamped name, and a new
  //   store is started;
  // - a damaged database (failing its quick check) is copied aside and what can still be read of
  //   it is carried into a new store;
  // - a file held by another program past the wait, a second game on the folder, a disk that
  //   refuses writes, or a folder that cannot be used leave the file as it is: the session runs
  //   in memory, over a copy of the saved values when they can be read.
  static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& dataDir);
  static std::unique_ptr<PreferencesStore> OpenInMemory();
  // The folder's saved values as a copy in memory, without taking the store's lock: for a short
  // helper run beside a game that may hold it. Empty when nothing can be read.
  static std::unique_ptr<PreferencesStore> ReadCopy(const std::filesystem::path& dataDir);
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Commits the staged writes durably; false when that failed (they stay staged).
  bool Save();
  bool HasUnsavedChanges() const { return pendingCount_ > 0 || clearAll_; }

  // From now on nothing reaches the file: the session goes on over a copy of it in memory. For a
  // session whose saves would destroy what the file holds.
  void KeepInMemory();

  bool IsInMemory() const { return inMemory_; }
  const std::filesystem::path& FilePath() const { return path_; }
  // Where this open put the file it could not use as it was: moved there when it was not a store,
  // copied there when it was a damaged one.
  const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside_; }
  std::vector<std::string> Keys() const;
  // Whether the key holds an integer (false for a text or a missing key).
  bool IsInteger(const std::string& key) const;

 private:
  struct Entry {
    int kind = 0;  // 0 text, 1 integer
    std::string text;
    int number = 0;
  };
  struct Pending {
    std::string key;
    bool erase = false;
    Entry entry;
  };
  struct Row {
    std::string key;
    Entry entry;
  };

  // The file is a database but fails its quick check.
  struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  PreferencesStore() = default;
  // Opens the file, checks it and prepares the statements; throws what SQLite reports.
  void OpenFile(int waitMs);
  // Makes the table and the statements on the open database.
  void Prepare();
  void Close();
  // The ways an open ends when the file could not be used as it is.
  static std::unique_ptr<PreferencesStore> MoveAsideAndStartAfresh(std::unique_ptr<PreferencesStore> store,
                                                                   const std::string& why);
  static std::unique_ptr<PreferencesStore> Rebuild(std::unique_ptr<PreferencesStore> store, const std::string& why);
  // An in-memory store over a copy of the file when it can be read, else an empty one.
  static std::unique_ptr<PreferencesStore> CopyIntoMemory(const std::filesystem::path& file);
  static std::unique_ptr<PreferencesStore> FromRows(const std::vector<Row>& rows);
  // Every row that can still be read from the (damaged) open database.
  std::vector<Row> SalvageRows();
  static void WriteRows(SQLite::Database& db, const std::vector<Row>& rows);

  std::optional<Entry> Read(const std::string& key) const;
  const Pending* FindPending(const std::string& key) const;
  Pending& Stage(const std::string& key);
  void ApplyPending();

  std::unique_ptr<SQLite::Database> db_;
  std::unique_ptr<SQLite::Statement> select_, upsert_, remove_;
  std::filesystem::path path_;
  std::optional<std::filesystem::path> movedAside_;
  int lockFd_ = -1;
  bool inMemory_ = false;
  // Changes not yet committed: slots are reused between saves, so a save allocates nothing new.
  std::vector<Pending> pending_;
  size_t pendingCount_ = 0;
  bool clearAll_ = false;
  int failedSaves_ = 0;
};

}  // namespace engine
