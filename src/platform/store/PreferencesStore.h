#pragma once
// The preferences store: keys holding a text or an integer, in one SQLite file in the data folder.
// Writes are staged and made durable together by Save(), which the game calls after every change.
#include <filesystem>
#include <memory>
#include <optional>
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

  // Opens (or creates) the store in the folder. A file that is not a readable database is moved
  // aside under a timestamped name and a new store is started; a folder that cannot be written
  // gives an in-memory store. Each case logs one clear line.
  static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& dataDir);
  static std::unique_ptr<PreferencesStore> OpenInMemory();
  ~PreferencesStore();

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Commits the staged writes durably.
  void Save();

  bool IsInMemory() const { return inMemory_; }
  const std::filesystem::path& FilePath() const { return path_; }
  // Where the last unreadable store was moved, if this open moved one.
  const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside_; }
  std::vector<std::string> Keys() const;

 private:
  PreferencesStore() = default;
  bool Init(const std::string& location);
  void Begin();
  struct Entry;
  std::optional<Entry> Read(const std::string& key) const;
  void Write(const std::string& key, int kind, const std::string* text, int number);

  std::unique_ptr<SQLite::Database> db_;
  std::unique_ptr<SQLite::Statement> select_, upsert_, remove_;
  std::filesystem::path path_;
  std::optional<std::filesystem::path> movedAside_;
  bool inMemory_ = false;
  bool inTransaction_ = false;
};

}  // namespace engine
