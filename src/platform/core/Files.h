#pragma once
// Small file reads and writes that never throw and never hang: only regular files are read (a FIFO
// or a device in place of a settings file would block the start), and a write reaches its file
// whole or not at all (a temporary file beside it, made durable, then renamed over it).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class ReadStatus { Ok, Missing, NotRegular, Failed };

struct FileText {
  ReadStatus status = ReadStatus::Failed;
  std::string text;
  std::string problem;  // what went wrong, for a log line
};

// The whole file, up to maxBytes (more is an error).
FileText ReadRegularFile(const std::filesystem::path& path, size_t maxBytes = 1 << 20);

// Replaces the file's content durably; false with the reason in problem when it could not.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& problem);

// Makes a rename or a new file in the folder durable.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
