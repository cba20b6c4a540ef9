/*
 * Reads a file into memory in 4096-byte pieces under a size cap, and replaces a file by filling a
 * temporary, syncing it and renaming it over the target. Failures come back as a status or false
 * with a text taken mostly from errno. The order in the write path matters: the data must reach
 * the disk before the rename makes it visible, and the folder is synced last.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileText ReadRegularFile(const std::filesystem::path& path, size_t maxBytes) {
  FileText result;
  // Non-blocking, so opening a FIFO with no writer returns at once; it is refused just below.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    result.problem = std::strerror(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = ReadStatus::NotRegular;
    result.problem = "not a regular file";
    ::close(fd);
    return result;
  }
  char buffer[4096];
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // The status keeps its default of Failed; Ok is set only after the end of the file is
      // reached.
      result.problem = std::strerror(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    // Checked before appending, so text stays within the cap. With maxBytes 5000, reads of 4096
    // and 904 add up to exactly 5000 and pass.
    if (result.text.size() + static_cast<size_t>(got) > maxBytes) {
      result.problem = "larger than " + std::to_string(maxBytes) + " bytes";
      ::close(fd);
      return result;
    }
    result.text.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  result.status = ReadStatus::Ok;
  return result;
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& problem) {
  std::filesystem::path temporary = path;
  // Staying in the target's folder keeps the rename within one filesystem, and the process id
  // keeps two processes from sharing a temporary.
  temporary += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = std::strerror(errno);
    return false;
  }
  size_t written = 0;
  while (written < text.size()) {
    ssize_t put = ::write(fd, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    written += static_cast<size_t>(put);
  }
  bool ok = written == text.size() && ::fsync(fd) == 0;
  if (!ok) problem = written == text.size() ? std::strerror(errno) : "the file could not be written whole";
  // The descriptor is closed on every path, but its error counts only when the earlier steps
  // succeeded, so the first reason is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = std::strerror(errno);
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    problem = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new name is an entry in the folder, so the file's own fsync does not cover it. A bare
  // "a.txt" has an empty parent path, which SyncFolder opens as ".".
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace engine
