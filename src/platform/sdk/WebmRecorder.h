#pragma once
// Recording to WebM files: the window's frames, read back a frame late through the renderer's tap,
// at the window's size and 30 frames a second, with the game's sound, encoded on a thread of its
// own. Paused time is left out. Files go to folder/Plimbury-DATE-TIME.webm with a PNG thumbnail
// beside them. Add it after the renderer and the sound system; it tells the game whether recording
// is possible at the first frame.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/FrameTap.h"
#include "platform/sdk/Recording.h"

namespace engine::render {
class RenderSystem;
}

namespace engine::sdk {

class VideoEncoder;

class WebmRecorder final : public EngineSystem, public RecordingService, public render::FrameTap {
 public:
  static constexpr int kFramesPerSecond = 30;
  explicit WebmRecorder(std::filesystem::path folder);
  ~WebmRecorder() override;
  // $XDG_VIDEOS_DIR/Plimbury, else dataDir/recordings.
  static std::filesystem::path DefaultFolder(const std::filesystem::path& dataDir);

  const char* Name() const override { return "recorder"; }
  void Render(Engine& engine) override;

  bool IsReady() const override { return ready_; }
  bool Start() override;
  bool Stop() override;
  bool Pause() override;
  bool Resume() override;
  bool IsRecording() const override { return state_ != State::Stopped; }
  bool IsPaused() const override { return state_ == State::Paused; }
  bool TakeThumbnail() override;
  bool PlayLastRecording() override;
  void SetMetadata(const std::string& key, const std::string& value) override;
  bool ShowSharingDialog() override;
  void SetThumbnailTarget(render::Texture* picture) override { thumbnailTarget_ = picture; }
  std::optional<RecordingFile> LastRecording() const override { return last_; }
  void CompleteShare() override;
  std::filesystem::path Folder() const override { return folder_; }

  bool WantsFrame(uint64_t& tag) override;
  void TakeFrame(const uint8_t* pixels, int width, int height, uint64_t tag) override;

 private:
  enum class State { Stopped, Recording, Paused };
  std::filesystem::path NewFileName() const;
  // Ends the file (the encoder finishes on its thread; Render collects it).
  void EndRecording();
  void Collect(bool wait);
  void FailRecording(const std::string& message, const RecordingFile* file);

  std::filesystem::path folder_;
  Engine* engine_ = nullptr;
  render::RenderSystem* tapped_ = nullptr;  // the renderer handing frames to this recording
  bool told_ = false;
  bool ready_ = false;
  State state_ = State::Stopped;
  std::unique_ptr<VideoEncoder> encoder_;   // the recording under way
  std::unique_ptr<VideoEncoder> finishing_; // a stopped one still ending its file
  RecordingFile current_, finishingFile_;
  std::optional<RecordingFile> last_;
  std::vector<std::pair<std::string, std::string>> metadata_;
  render::Texture* thumbnailTarget_ = nullptr;
  int width_ = 0, height_ = 0;
  double recorded_ = 0;   // seconds of recording (paused time left out)
  double frameDt_ = 0;    // this frame's real time
  double shownAt_ = 0;    // recording time at which this frame is shown
  int64_t nextFrame_ = 0;
  std::vector<float> mix_;
  double soundOwed_ = 0;  // sample frames not yet mixed
  int shares_ = 0;
};

}  // namespace engine::sdk
