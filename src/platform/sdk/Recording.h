#pragma once
// The gameplay recording service: start, stop, pause and resume a recording of what the window
// shows (and the game's sound), metadata pairs for the file, a sharing step and its notices. One
// service is installed per process; headless sessions have none.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine::render {
class Texture;
}

namespace engine::sdk {

struct RecordingFile {
  std::filesystem::path video, thumbnail;
  uintmax_t bytes = 0;
  double seconds = 0;
};

class RecordingService {
 public:
  virtual ~RecordingService() = default;

  // Notices, on the main thread.
  std::function<void(bool ready)> onReadyForRecording;
  std::function<void(const std::string& videoId)> onUploadDidComplete;
  // A recording that could not go on (the disk is full, say): it is ended and this says why.
  std::function<void(const std::string& message)> onRecordingFailed;
  // The sharing dialog is drawn by the game: this asks it to show the last recording.
  std::function<void(const RecordingFile& file)> onShowSharingDialog;

  // What the ready notice said, for a listener that came after it (false before it).
  virtual bool IsReady() const = 0;
  virtual bool Start() = 0;
  virtual bool Stop() = 0;
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  virtual bool IsRecording() const = 0;
  virtual bool IsPaused() const = 0;
  virtual bool TakeThumbnail() = 0;
  virtual bool PlayLastRecording() = 0;
  // Written into the next file started (text or number as text).
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
  virtual bool ShowSharingDialog() = 0;
  virtual void SetThumbnailTarget(render::Texture* picture) = 0;
  // The last finished recording, if any.
  virtual std::optional<RecordingFile> LastRecording() const = 0;
  // The sharing step is done (the folder was opened): the upload-completed notice follows.
  virtual void CompleteShare() = 0;
  virtual std::filesystem::path Folder() const = 0;
};

// Null when none is installed.
RecordingService* Recording();
void SetRecording(RecordingService* service);

}  // namespace engine::sdk
