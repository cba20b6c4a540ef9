#pragma once
// Encodes frames (and sound) into a WebM file on a thread of its own: VP9 video, Opus sound.
// The main thread fills frames from a small pool made at Open and submits them; when the pool is
// empty the frame is dropped rather than waited for. Finish lets the thread drain, end the file
// and write the thumbnail; Done says when it has.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::sdk {

struct EncoderSettings {
  std::filesystem::path file, thumbnail;
  int width = 0, height = 0;  // even
  int framesPerSecond = 30;
  std::vector<std::pair<std::string, std::string>> metadata;
  bool sound = false;  // stereo float samples at kSampleRate
};

class VideoEncoder {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kPoolFrames = 4;
  // Whether this machine's FFmpeg has the encoders.
  static bool Available();

  VideoEncoder();
  ~VideoEncoder();  // finishes and joins
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // Creates the file and starts the thread; false with a reason otherwise.
  bool Open(const EncoderSettings& settings, std::string& error);
  // A free frame (width * height * 4 bytes, RGBA, bottom row first), or null when all are in use.
  uint8_t* AcquireFrame();
  void SubmitFrame(uint8_t* frame, int64_t index);
  // Interleaved stereo; samples that do not fit the queue are dropped.
  void SubmitSound(const float* samples, int frames);
  void Finish();
  bool Done() const { return done_.load(); }
  // Set once the thread met an error it cannot go past; the recording ends then.
  bool Failed(std::string& why) const;
  int DroppedFrames() const { return dropped_; }
  // Read once Done.
  bool ThumbnailWritten() const { return thumbnailWritten_; }

 private:
  struct Codec;
  void Run();
  bool EncodeFrame(int slot, int64_t index);
  bool EncodeSound(bool flush);
  bool Drain(void* context, void* stream);
  bool FinishFile();
  void WriteThumbnail(int slot);
  void Fail(std::string why);

  EncoderSettings settings_;
  std::unique_ptr<Codec> codec_;
  std::vector<std::vector<uint8_t>> pool_;
  std::vector<int> free_;                                  // slots the main thread may fill
  std::vector<std::pair<int, int64_t>> queue_;             // submitted slots in order
  std::vector<float> sound_, soundTaken_;                  // interleaved stereo waiting for the thread
  size_t soundCount_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool finishing_ = false;
  int lastSlot_ = -1;                                      // the latest encoded frame, for the thumbnail
  std::atomic<bool> done_{false};
  std::string failure_;
  int dropped_ = 0;
  bool thumbnailWritten_ = false;
  std::thread thread_;
};

}  // namespace engine::sdk
