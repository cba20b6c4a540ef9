// Opening the preferences store, and what each fault of the file or folder leads to. A player's
// progress is only ever moved aside when the file is plainly not a store; every other fault leaves
// it where it is, or copies it aside before anything is written.
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"

namespace engine {

namespace {

// A second game on the folder reads it only briefly, so it never stalls the first one's saves.
constexpr int kCopyWaitMs = 200;

// Local time as eight digits, a hyphen and six digits. That is 15 characters and a terminator, so
// the 32-byte buffer holds it, and the name sorts by time.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// path + tag + time, with a number after it when that name is taken (two faults in one second).
std::filesystem::path AsideName(const std::filesystem::path& path, const char* tag) {
  std::filesystem::path base = path;
  base += tag + Timestamp();
  std::filesystem::path name = base;
  std::error_code error;
  // Numbering starts at 2, because the bare name counts as the first. Each try is built from base
  // again, so a second clash gives "-3" and not "-2-3".
  for (int n = 2; std::filesystem::exists(name, error) && n < 1000; ++n) {
    name = base;
    name += "-" + std::to_string(n);
  }
  return name;
}

// += appends to the file name without a separator, so "store" with "-wal" gives "store-wal" in the
// same folder. operator/ would make it a path below the file.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path side = path;
  side += suffix;
  return side;
}

// SQLite finds these files by name alone and would apply them to whatever database stands at path.
// Call this only once the old database has been moved or copied aside, since the log may hold
// saved rows. A file that is not there is no error.
void RemoveSideFiles(const std::filesystem::path& path) {
  std::error_code error;
  for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(WithSuffix(path, suffix), error);
}

// Made if missing, a folder, and one this process may write and search. Never throws.
bool UsableFolder(const std::filesystem::path& dir, std::string& problem) {
  // The result of create_directories does not decide anything: is_directory does. Its error is
  // kept because it explains best why there is no folder; the plain text is for a path taken by
  // something that is not a folder.
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::error_code kind;
  if (!std::filesystem::is_directory(dir, kind)) {
    problem = error ? error.message() : kind ? kind.message() : "it is not a folder";
    return false;
  }
  // Write access to the file alone would not do: SQLite makes its side files next to the store,
  // and the repairs below create and rename files here.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    problem = std::strerror(errno);
    return false;
  }
  return true;
}

// Only HeldElsewhere keeps Open from using the file. With Unavailable it goes on after a warning,
// as some file systems offer no locks.
enum class FolderLock { Taken, HeldElsewhere, Unavailable };

// The lock lasts as long as the descriptor is open, so on Taken fd must be kept for the life of
// the store. On the other two results fd is negative. O_CLOEXEC keeps a program started from here
// from inheriting the descriptor, and the lock with it.
FolderLock TakeFolderLock(const std::filesystem::path& file, int& fd) {
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return FolderLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock::Taken;
  // Read before close(), which may set errno itself.
  const bool elsewhere = errno == EWOULDBLOCK;
  ::close(fd);
  fd = -1;
  return elsewhere ? FolderLock::HeldElsewhere : FolderLock::Unavailable;
}

}  // namespace

// Tries the folder, then the lock, then the file, and falls back in steps: the store on disk, a
// repaired one, a copy in memory, an empty one in memory. A folder locked by another game returns
// before OpenFile, so this process never repairs a file that game is using.
std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& dataDir) {
  std::string problem;
  if (!UsableFolder(dataDir, problem)) {
    // The folder comes last: a path long enough to be the fault would cut the line.
    Log::Errorf("the data folder cannot be used (%s): progress of this session will not be kept; the folder is %s",
                problem.c_str(), dataDir.c_str());
    return OpenInMemory();
  }
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  store->path_ = dataDir / kFileName;
  switch (TakeFolderLock(dataDir / kLockFileName, store->lockFd_)) {
    case FolderLock::Taken:
      break;
    case FolderLock::HeldElsewhere:
      Log::Errorf("another game is running on the data folder %s: this one shows the saved progress but saves "
                  "nothing",
                  dataDir.c_str());
      return CopyIntoMemory(store->path_);
    case FolderLock::Unavailable:
      Log::Warningf("the data folder %s cannot be locked (%s); a second game on it would not be noticed",
                    dataDir.c_str(), std::strerror(errno));
      break;
  }

  // The order of the handlers matters: SQLite::Exception is itself a std::exception, so the
  // general handler has to stay last or the error codes would never be looked at.
  try {
    store->OpenFile(kOpenWaitMs);
    return store;
  } catch (const DamagedStore& damaged) {
    return Rebuild(std::move(store), damaged.what());
  } catch (const SQLite::Exception& e) {
    // The low byte of an extended SQLite code is its primary code: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY. Without the mask such variants would miss the comparisons
    // below.
    const int code = e.getErrorCode() & 0xff;
    // SQLITE_NOTADB means there are no tables to read, so nothing is salvaged. SQLITE_CORRUPT is
    // still a database, and Rebuild tries to save its rows.
    if (code == SQLITE_NOTADB) return MoveAsideAndStartAfresh(std::move(store), e.what());
    if (code == SQLITE_CORRUPT) return Rebuild(std::move(store), e.what());
    // The failed connection goes first, because CopyIntoMemory opens the same file again on its
    // own connection.
    store->Close();
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
      Log::Errorf("the preferences store %s is held by another program (waited %d s): it is left as it is and "
                  "progress of this session will not be kept",
                  store->path_.c_str(), kOpenWaitMs / 1000);
    } else {
      Log::Errorf("the preferences store %s could not be opened (%s): it is left as it is and progress of this "
                  "session will not be kept",
                  store->path_.c_str(), e.what());
    }
    return CopyIntoMemory(store->path_);
  } catch (const std::exception& e) {
    store->Close();
    Log::Errorf("the preferences store %s could not be opened (%s): it is left as it is and progress of this "
                "session will not be kept",
                store->path_.c_str(), e.what());
    return CopyIntoMemory(store->path_);
  }
}

// Takes over the store with its folder lock and gives the same object back on success. On failure
// that object is dropped and an empty store in memory is returned instead; there is nothing in the
// file to copy.
std::unique_ptr<PreferencesStore> PreferencesStore::MoveAsideAndStartAfresh(std::unique_ptr<PreferencesStore> store,
                                                                           const std::string& why) {
  store->Close();
  const std::filesystem::path aside = AsideName(store->path_, ".unreadable-");
  std::error_code error;
  std::filesystem::rename(store->path_, aside, error);
  if (error) {
    Log::Errorf("the preferences store %s is not a database (%s) and could not be moved aside (%s): it is left "
                "as it is and progress of this session will not be kept",
                store->path_.c_str(), why.c_str(), error.message().c_str());
    return OpenInMemory();
  }
  // Only after the rename has succeeded: until then these files still belong to the database at
  // path_. Left behind, they would be taken for those of the new store.
  RemoveSideFiles(store->path_);
  SyncFolder(store->path_.parent_path());
  try {
    store->OpenFile(kOpenWaitMs);
  } catch (const std::exception& e) {
    store->Close();
    Log::Errorf("the preferences store %s was not a database (%s) and was moved to %s, but a new store could "
                "not be made (%s): progress of this session will not be kept",
                store->path_.c_str(), why.c_str(), aside.c_str(), e.what());
    return OpenInMemory();
  }
  // Set only when a new store stands in the old one's place; the in-memory stores returned above
  // do not carry it.
  store->movedAside_ = aside;
  Log::Errorf("the preferences store %s could not be read (%s); it was moved to %s and the game starts from "
              "defaults",
              store->path_.c_str(), why.c_str(), aside.c_str());
  return store;
}

// Works in an order that must hold: read the rows, close, copy the damaged file aside, build a new
// file, and only then replace the old one. Until the copy is complete nothing is deleted, and from
// then on each failure still returns the rows in memory.
std::unique_ptr<PreferencesStore> PreferencesStore::Rebuild(std::unique_ptr<PreferencesStore> store,
                                                            const std::string& why) {
  std::vector<Row> rows;
  // Opening may have failed before there was a connection. Then rows stays empty, but the file is
  // still copied aside before an empty store replaces it.
  if (store->db_) {
    // What the log holds goes into the file first, so the copy aside is the whole store.
    try {
      // A damaged store may refuse this. The failure is ignored because the log is then copied as
      // a file of its own further down.
      store->db_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const std::exception&) {
    }
    rows = store->SalvageRows();
  }
  store->Close();
  const std::filesystem::path& path = store->path_;

  const std::filesystem::path aside = AsideName(path, ".damaged-");
  std::error_code error;
  std::filesystem::copy_file(path, aside, error);
  if (!error) {
    std::error_code walError;
    // A missing log sets walError, which is the normal case and must not count as a failed copy. A
    // log that has bytes but cannot be copied sets error and stops the rebuild. The copy is named
    // after aside, so SQLite finds the two together.
    const std::uintmax_t walBytes = std::filesystem::file_size(WithSuffix(path, "-wal"), walError);
    if (!walError && walBytes > 0) std::filesystem::copy_file(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"), error);
  }
  if (error) {
    Log::Errorf("the preferences store %s is damaged (%s) and could not be copied aside (%s): it is left as it "
                "is; this session has the %zu entries that could be read, and keeps none of its progress",
                path.c_str(), why.c_str(), error.message().c_str(), rows.size());
    return FromRows(rows);
  }

  // Built in the same folder, so that the rename can replace the damaged file in one step. A file
  // left here by an interrupted rebuild is removed first, or CREATE TABLE would fail on it.
  const std::filesystem::path fresh = WithSuffix(path, ".rebuild");
  try {
    std::filesystem::remove(fresh, error);
    {
      // The inner block closes this connection before the file is renamed.
      SQLite::Database db(fresh.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      // Makes the commit in WriteRows wait until the data is on disk, before the new file takes
      // the damaged one's name.
      db.exec("PRAGMA synchronous=FULL");
      db.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, text TEXT, number INTEGER)");
      WriteRows(db, rows);
    }
    // The damaged file's log must not be laid over the new file.
    RemoveSideFiles(path);
    // This overload reports through error instead of throwing, so the failure is thrown by hand to
    // reach the handler below.
    std::filesystem::rename(fresh, path, error);
    if (error) throw std::runtime_error("the new store could not take its place: " + error.message());
    SyncFolder(path.parent_path());
    store->OpenFile(kOpenWaitMs);
  } catch (const std::exception& e) {
    store->Close();
    std::filesystem::remove(fresh, error);
    Log::Errorf("the preferences store %s is damaged (%s); a copy was kept as %s, but a new store could not be "
                "made (%s): this session has the %zu entries that could be read, and keeps none of its progress",
                path.c_str(), why.c_str(), aside.c_str(), e.what(), rows.size());
    return FromRows(rows);
  }
  store->movedAside_ = aside;
  Log::Errorf("the preferences store %s was damaged (%s); a copy was kept as %s and the %zu entries that could "
              "still be read were carried into a new store",
              path.c_str(), why.c_str(), aside.c_str(), rows.size());
  return store;
}

// Takes no folder lock and opens the file read-only, so it can be called while a game holds the
// folder.
std::unique_ptr<PreferencesStore> PreferencesStore::ReadCopy(const std::filesystem::path& dataDir) {
  return CopyIntoMemory(dataDir / kFileName);
}

// The result keeps the path of the file, but its database is in memory. A missing file is no
// fault: the store just starts empty, without a warning.
std::unique_ptr<PreferencesStore> PreferencesStore::CopyIntoMemory(const std::filesystem::path& file) {
  std::unique_ptr<PreferencesStore> store(new PreferencesStore());
  store->inMemory_ = true;
  store->path_ = file;
  store->db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    try {
      SQLite::Database source(file.string(), SQLite::OPEN_READONLY);
      source.setBusyTimeout(kCopyWaitMs);
      SQLite::Backup copy(*store->db_, source);
      // With no argument executeStep copies all pages at once. A busy or locked source comes back
      // as a result code and not as an exception, so anything but SQLITE_DONE is thrown here.
      if (copy.executeStep() != SQLITE_DONE) throw std::runtime_error("it stayed busy");
    } catch (const std::exception& e) {
      Log::Warningf("the saved values in %s could not be read either (%s); this session starts from defaults",
                    file.c_str(), e.what());
      // The failed backup may have left part of the pages, so the database is replaced, not
      // reused. The backup object is already gone at this point and no longer refers to the old
      // one.
      store->db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    }
  }
  // Has to follow the backup, which overwrites the whole target database and would wipe out
  // anything set up earlier.
  store->Prepare();
  return store;
}

// WriteRows is a single transaction, so if one row fails none is kept, and the caller still gets a
// usable, empty store.
std::unique_ptr<PreferencesStore> PreferencesStore::FromRows(const std::vector<Row>& rows) {
  std::unique_ptr<PreferencesStore> store = OpenInMemory();
  try {
    WriteRows(*store->db_, rows);
  } catch (const std::exception& e) {
    Log::Warningf("the readable entries could not be kept in memory (%s)", e.what());
  }
  return store;
}

}  // namespace engine
