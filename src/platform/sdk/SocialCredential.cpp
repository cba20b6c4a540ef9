/*
 * Stores the login as four text lines, in the order id, name, token and expiry, which the loader
 * reads back and checks before handing anything out. Saving fills a sibling file, syncs it, then
 * renames it over the old one, so a reader finds either the old login or the new one, whole.
 */
#include "platform/sdk/SocialCredential.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/core/Files.h"

namespace engine::sdk {
namespace {

// write() may take only part of the text, so the loop goes on from where it stopped; an
// interruption by a signal is retried.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

bool IsHexToken(const std::string& token) {
  if (token.size() != 64) return false;
  for (char c : token)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::optional<SocialCredential> LoadSocialCredential(const std::filesystem::path& file, long long nowSeconds) {
  FileText read = ReadRegularFile(file, 4096);
  if (read.status != ReadStatus::Ok) return std::nullopt;
  std::istringstream lines(read.text);
  SocialCredential credential;
  std::string expires;
  if (!std::getline(lines, credential.id) || !std::getline(lines, credential.name) ||
      !std::getline(lines, credential.token) || !std::getline(lines, expires))
    return std::nullopt;
  try {
    credential.expires = std::stoll(expires);
  } catch (...) {
    return std::nullopt;
  }
  // The expiry second itself is already too late: with expires 1000, nowSeconds 999 loads and 1000
  // does not.
  if (credential.id.empty() || !IsHexToken(credential.token) || credential.expires <= nowSeconds) return std::nullopt;
  return credential;
}

bool SaveSocialCredential(const std::filesystem::path& file, const SocialCredential& credential, std::string& problem) {
  // One line each; a name never holds a line break (the service cleans it), but make sure.
  std::string name = credential.name;
  std::erase_if(name, [](char c) { return c == '\n' || c == '\r'; });
  const std::string text =
      credential.id + "\n" + name + "\n" + credential.token + "\n" + std::to_string(credential.expires) + "\n";
  std::filesystem::path temporary = file;
  temporary += ".new";
  ::unlink(temporary.c_str());  // a left-over from a crash would make O_EXCL fail
  // O_EXCL insists on a new file, so mode 0600 applies from its first byte.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem = std::string("cannot create the login file: ") + std::strerror(errno);
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the real name on an
  // incomplete file.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    problem = std::string("cannot write the login file: ") + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

void DeleteSocialCredential(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  SyncFolder(file.parent_path());
}

}  // namespace engine::sdk
