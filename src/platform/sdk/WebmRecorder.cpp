/*
 * Runs one recording from the game's frames to a finished file. Render advances a clock of
 * recorded seconds and hands the encoder the matching length of mixed sound, while the renderer's
 * tap asks WantsFrame whether a picture is due on that clock and gives its pixels to TakeFrame.
 * Ending a recording moves its encoder from encoder_ to finishing_, and Collect later turns that
 * into last_, which the thumbnail, playback and sharing calls read. Start is refused until Render
 * has run once, because that first call sets engine_ and ready_.
 */
#include "platform/sdk/WebmRecorder.h"

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixTapDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/PictureDecoder.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/VideoEncoder.h"

namespace engine::sdk {
namespace {

// The longest frame the sound mix covers (a stall is not a burst of sound).
constexpr double kLongestSoundFrame = 0.25;

}  // namespace

WebmRecorder::WebmRecorder(std::filesystem::path folder) : folder_(std::move(folder)) {
  // Room for the longest frame: 48000 * 0.25 + 2 = 12002 sample frames, times 2 channels. The
  // spare two leave space for the fraction carried over in soundOwed_.
  mix_.assign(static_cast<size_t>(VideoEncoder::kSampleRate * kLongestSoundFrame + 2) * 2, 0.0f);
  SetRecording(this);
}

WebmRecorder::~WebmRecorder() {
  if (Recording() == this) SetRecording(nullptr);
  // The renderer goes after this system (systems end in reverse order); it must not keep the tap.
  if (tapped_) tapped_->SetFrameTap(nullptr);
  if (encoder_) encoder_->Finish();
  encoder_.reset();
  finishing_.reset();
}

std::filesystem::path WebmRecorder::DefaultFolder(const std::filesystem::path& dataDir) {
  // A variable that is set but empty counts as unset.
  if (const char* videos = std::getenv("XDG_VIDEOS_DIR"); videos && *videos)
    return std::filesystem::path(videos) / "Plimbury";
  return dataDir / "recordings";
}

void WebmRecorder::Render(Engine& engine) {
  engine_ = &engine;
  // The check waits for the first frame, when the renderer can be asked; its answer then stands
  // for the whole session.
  if (!told_) {
    told_ = true;
    auto* renderer = engine.GetSystem<render::RenderSystem>();
    ready_ = renderer && renderer->CanTapFrames() && VideoEncoder::Available();
    if (!ready_) Log::Info("Recording: not possible here (no window, or FFmpeg lacks VP9 or Opus)");
    if (onReadyForRecording) onReadyForRecording(ready_);
  }
  // Picture clock and sound share this capped step, so they stay together: a stall of 2 s adds
  // 0.25 s to both.
  frameDt_ = std::min(static_cast<double>(engine.Time().unscaledDeltaTime), kLongestSoundFrame);
  Collect(false);
  if (!encoder_) return;
  std::string why;
  // Checked before the state, so a failure also ends a paused recording. The reason is reported by
  // a later Collect, which finds the encoder in finishing_.
  if (encoder_->Failed(why)) {
    EndRecording();
    return;
  }
  if (state_ != State::Recording) return;
  // Taken before the step is added, so the first frame of a recording is shown at 0.
  shownAt_ = recorded_;
  recorded_ += frameDt_;
  // The sound of this frame's time, mixed from what plays now.
  soundOwed_ += frameDt_ * VideoEncoder::kSampleRate;
  // Only whole sample frames are mixed and the fraction stays owed, so rounding does not build up.
  // At 144 frames a second each frame owes 333.33: 333 are mixed and 0.33 is carried.
  const int frames = std::min(static_cast<int>(soundOwed_), static_cast<int>(mix_.size() / 2));
  if (frames <= 0) return;
  soundOwed_ -= frames;
  // Without a sound system the silence is still submitted, which keeps the sound track as long as
  // the clock.
  std::fill(mix_.begin(), mix_.begin() + frames * 2, 0.0f);
  if (AudioSystem* audio = AudioSystem::Find()) audio->Tap().Mix(mix_.data(), frames, VideoEncoder::kSampleRate);
  encoder_->SubmitSound(mix_.data(), frames);
}

bool WebmRecorder::WantsFrame(uint64_t& tag) {
  if (state_ != State::Recording || !encoder_) return false;
  // Picture n is due at n / 30 s, and the tiny margin absorbs rounding in the summed times. At 60
  // frames a second the picture at 0 is taken, the one at 1/60 is not, and the one at 2/60 is.
  if (shownAt_ + 1e-9 < static_cast<double>(nextFrame_) / kFramesPerSecond) return false;
  tag = static_cast<uint64_t>(nextFrame_);
  // Moves past every number already due, so a slow frame is not followed by a burst of requests.
  // With number 1 waiting and 0.11 s shown, the tag is 1 and the next number is floor(3.3) + 1 =
  // 4.
  nextFrame_ = static_cast<int64_t>(std::floor(shownAt_ * kFramesPerSecond + 1e-9)) + 1;
  return true;
}

// Pixels arrive after the request, so the encoder may be gone by now. A picture asked for just
// before a pause is still encoded. Larger pictures are cropped to the recording's size, as when an
// odd width of 1281 is recorded as 1280.
void WebmRecorder::TakeFrame(const uint8_t* pixels, int width, int height, uint64_t tag) {
  // The file keeps the size it started with; a resized window's frames are left out.
  if (!encoder_ || width < width_ || height < height_) return;
  uint8_t* frame = encoder_->AcquireFrame();
  if (!frame) return;
  const size_t row = static_cast<size_t>(width_) * 4;
  // Copied row by row because the row lengths can differ: a source 1281 wide has rows of 5124
  // bytes, the encoder's frame 5120.
  for (int y = 0; y < height_; ++y)
    std::memcpy(frame + row * static_cast<size_t>(y), pixels + static_cast<size_t>(width) * 4 * static_cast<size_t>(y), row);
  encoder_->SubmitFrame(frame, static_cast<int64_t>(tag));
}

std::filesystem::path WebmRecorder::NewFileName() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file = folder_ / (std::string("Plimbury-") + stamp + ".webm");
  std::error_code error;
  // A second recording within the same second gets "-2", then "-3". When the check itself fails,
  // exists returns false and the loop ends instead of throwing.
  for (int n = 2; std::filesystem::exists(file, error); ++n)
    file = folder_ / (std::string("Plimbury-") + stamp + "-" + std::to_string(n) + ".webm");
  return file;
}

bool WebmRecorder::Start() {
  if (!ready_ || !engine_ || state_ != State::Stopped) return false;
  Collect(true);
  auto* renderer = engine_->GetSystem<render::RenderSystem>();
  if (!renderer) return false;
  // Even sides for the encoder's colour planes.
  width_ = renderer->OutputWidth() & ~1;
  height_ = renderer->OutputHeight() & ~1;
  // A side of 1 has been rounded down to 0 by now, so this also catches windows too small to
  // record.
  if (width_ < 2 || height_ < 2) return false;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    // No file has been named yet, so there is none to remove.
    FailRecording("the recordings folder " + folder_.string() + " cannot be made: " + error.message(), nullptr);
    return false;
  }
  current_ = RecordingFile{};
  current_.video = NewFileName();
  current_.thumbnail = std::filesystem::path(current_.video).replace_extension(".png");
  EncoderSettings settings;
  settings.file = current_.video;
  settings.thumbnail = current_.thumbnail;
  settings.width = width_;
  settings.height = height_;
  settings.framesPerSecond = kFramesPerSecond;
  settings.metadata = metadata_;
  settings.sound = true;
  // Kept local until Open succeeds, so a failed start leaves encoder_ empty and the state Stopped.
  auto encoder = std::make_unique<VideoEncoder>();
  std::string why;
  if (!encoder->Open(settings, why)) {
    encoder.reset();
    FailRecording(why, &current_);
    return false;
  }
  encoder_ = std::move(encoder);
  recorded_ = shownAt_ = 0;
  nextFrame_ = 0;
  soundOwed_ = 0;
  state_ = State::Recording;
  if (AudioSystem* audio = AudioSystem::Find()) audio->Tap().BeginMix();
  // The tap is set after the clock, the encoder and the state, so the first request for a frame
  // finds them ready.
  renderer->SetFrameTap(this);
  tapped_ = renderer;
  Log::Infof("Recording: started %s (%dx%d)", current_.video.c_str(), width_, height_);
  return true;
}

bool WebmRecorder::Stop() {
  if (!ready_ || state_ == State::Stopped) return false;
  EndRecording();
  return true;
}

bool WebmRecorder::Pause() {
  if (!ready_ || state_ != State::Recording) return false;
  // Tap and encoder stay in place; WantsFrame and Render stop feeding them because of the state,
  // and the clock stands still.
  state_ = State::Paused;
  return true;
}

bool WebmRecorder::Resume() {
  if (!ready_ || state_ != State::Paused) return false;
  state_ = State::Recording;
  // Sounds went on meanwhile: pick them up where they are now.
  if (AudioSystem* audio = AudioSystem::Find()) audio->Tap().BeginMix();
  return true;
}

void WebmRecorder::EndRecording() {
  if (tapped_) tapped_->SetFrameTap(nullptr);
  tapped_ = nullptr;
  state_ = State::Stopped;
  if (!encoder_) return;
  // Told to finish before the wait below, so this encoder can drain on its own thread meanwhile.
  encoder_->Finish();
  Collect(true);  // a file still ending from before goes first
  // finishing_ must be empty here: assigning over an older encoder would destroy it without its
  // file ever being reported.
  finishing_ = std::move(encoder_);
  finishingFile_ = current_;
  finishingFile_.seconds = recorded_;
}

void WebmRecorder::Collect(bool wait) {
  // Without wait, an encoder still at work is left for a later frame, so Render does not block on
  // it. With wait, the reset below blocks until its thread ends.
  if (!finishing_ || (!wait && !finishing_->Done())) return;
  std::string why;
  const bool failed = finishing_->Failed(why);
  const int dropped = finishing_->DroppedFrames();
  const bool thumbnail = finishing_->ThumbnailWritten();
  finishing_.reset();  // joins (at once when done)
  if (failed) {
    FailRecording(why, &finishingFile_);
    return;
  }
  std::error_code error;
  finishingFile_.bytes = std::filesystem::file_size(finishingFile_.video, error);
  // A missing thumbnail does not spoil the recording; the emptied path makes TakeThumbnail return
  // false.
  if (!thumbnail) {
    Log::Warning("Recording: the thumbnail could not be written");
    finishingFile_.thumbnail.clear();
  }
  // Set only on success, so a failed recording leaves the previous one available.
  last_ = finishingFile_;
  Log::Infof("Recording: saved %s (%.1f s, %ju bytes%s)", last_->video.c_str(), last_->seconds,
             static_cast<uintmax_t>(last_->bytes), dropped ? ", some frames left out to keep up" : "");
}

void WebmRecorder::FailRecording(const std::string& message, const RecordingFile* file) {
  // What was written is no playable file: it goes, with its thumbnail.
  std::error_code error;
  if (file && !file->video.empty()) std::filesystem::remove(file->video, error);
  if (file && !file->thumbnail.empty()) std::filesystem::remove(file->thumbnail, error);
  Log::Warningf("Recording: %s; the recording has ended", message.c_str());
  if (onRecordingFailed) onRecordingFailed(message);
}

bool WebmRecorder::TakeThumbnail() {
  if (!ready_ || !last_ || last_->thumbnail.empty()) return false;
  // With no target set, true only says that a thumbnail exists.
  if (!thumbnailTarget_) return true;
  std::ifstream in(last_->thumbnail, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::shared_ptr<render::Texture> picture = net::DecodePicture(bytes, "the recording's thumbnail");
  if (!picture) return false;
  *thumbnailTarget_ = *picture;
  thumbnailTarget_->MarkChanged();
  return true;
}

bool WebmRecorder::PlayLastRecording() {
  if (!ready_ || !last_ || !engine_) return false;
  // The desktop's player is reached through the folder: the file is the one just made.
  return engine_->GetDevice().OpenFolder(last_->video.parent_path(), folder_);
}

// Start copies these pairs into the encoder's settings, so a change made during a recording
// reaches the next file. They are kept from one recording to the next, with one value per key.
void WebmRecorder::SetMetadata(const std::string& key, const std::string& value) {
  for (auto& [name, text] : metadata_)
    if (name == key) {
      text = value;
      return;
    }
  metadata_.emplace_back(key, value);
}

bool WebmRecorder::ShowSharingDialog() {
  Collect(true);  // a file just stopped is finished first
  if (!ready_ || !last_) return false;
  if (onShowSharingDialog) onShowSharingDialog(*last_);
  // False when the game set no handler, since nothing was shown then.
  return static_cast<bool>(onShowSharingDialog);
}

void WebmRecorder::CompleteShare() {
  if (!last_) return;
  // The running number makes each share's id distinct, even for the same file: its name ends in
  // "#1" the first time and "#2" the next.
  if (onUploadDidComplete) onUploadDidComplete(last_->video.filename().string() + "#" + std::to_string(++shares_));
}

}  // namespace engine::sdk
