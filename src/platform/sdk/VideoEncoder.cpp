/*
 * Encodes raw pictures and stereo sound into a WebM file on a worker thread of its own. Open
 * prepares the encoders, the file and a fixed pool of picture buffers, then starts the thread;
 * callers take a buffer, fill it and submit it, while sound is copied into a bounded queue. The
 * queues, the free list and the failure text are shared under mutex_, whereas the codec state
 * belongs to the worker once it runs. Finish only asks for the end: the worker then empties the
 * queues, completes the file, makes the thumbnail and sets done_ last.
 */
#include "platform/sdk/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

#include "platform/render/PngWriter.h"

namespace engine::sdk {
namespace {

constexpr const char* kVideoEncoder = "libvpx-vp9";
constexpr const char* kSoundEncoder = "libopus";
constexpr int kThumbnailWidth = 270;
// A few seconds of sound may wait for the thread.
constexpr size_t kSoundQueueFrames = VideoEncoder::kSampleRate * 4;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

// Owns the FFmpeg objects of one recording. Open can give up at any step, so the destructor copes
// with a partly filled set: the free calls accept null. The streams belong to format and go with
// it.
struct VideoEncoder::Codec {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* soundStream = nullptr;
  SwsContext* scale = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* samples = nullptr;
  AVPacket* packet = nullptr;
  int64_t soundPts = 0;
  int samplesFilled = 0;
  bool headerWritten = false;

  ~Codec() {
    avcodec_free_context(&video);
    avcodec_free_context(&sound);
    sws_freeContext(scale);
    av_frame_free(&picture);
    av_frame_free(&samples);
    av_packet_free(&packet);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

bool VideoEncoder::Available() {
  // FFmpeg's own chatter stays out of the game's output; failures are reported by us.
  av_log_set_level(AV_LOG_ERROR);
  return avcodec_find_encoder_by_name(kVideoEncoder) && avcodec_find_encoder_by_name(kSoundEncoder);
}

VideoEncoder::VideoEncoder() = default;

// The join must follow Finish, which wakes the worker and lets it end; without the join,
// destroying a joinable std::thread would terminate the program.
VideoEncoder::~VideoEncoder() {
  Finish();
  if (thread_.joinable()) thread_.join();
}

bool VideoEncoder::Open(const EncoderSettings& settings, std::string& error) {
  settings_ = settings;
  auto codec = std::make_unique<Codec>();
  const std::string path = settings.file.string();
  int r = avformat_alloc_output_context2(&codec->format, nullptr, "webm", path.c_str());
  if (r < 0 || !codec->format) return error = "no WebM writer: " + AvError(r), false;
  for (const auto& [key, value] : settings.metadata) av_dict_set(&codec->format->metadata, key.c_str(), value.c_str(), 0);

  const AVCodec* vp9 = avcodec_find_encoder_by_name(kVideoEncoder);
  if (!vp9) return error = "this machine's FFmpeg has no VP9 encoder", false;
  codec->video = avcodec_alloc_context3(vp9);
  AVCodecContext* video = codec->video;
  video->width = settings.width;
  video->height = settings.height;
  // One tick is one picture, so a frame's index serves as its timestamp: at 30 per second, index
  // 45 is 1.5 s.
  video->time_base = AVRational{1, settings.framesPerSecond};
  video->framerate = AVRational{settings.framesPerSecond, 1};
  video->pix_fmt = AV_PIX_FMT_YUV420P;
  video->gop_size = settings.framesPerSecond * 2;
  video->bit_rate = static_cast<int64_t>(settings.width) * settings.height * 5;  // ~2 Mbit/s at 480 x 800
  video->thread_count = 2;
  // Has to be set before the encoder opens, which is when the headers for the container are
  // produced.
  if (codec->format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // Live encoding beside the game: fastest settings, no frames held back.
  av_opt_set(video->priv_data, "deadline", "realtime", 0);
  av_opt_set_int(video->priv_data, "cpu-used", 8, 0);
  av_opt_set_int(video->priv_data, "row-mt", 1, 0);
  av_opt_set_int(video->priv_data, "lag-in-frames", 0, 0);
  if ((r = avcodec_open2(video, vp9, nullptr)) < 0) return error = "the VP9 encoder did not start: " + AvError(r), false;
  codec->videoStream = avformat_new_stream(codec->format, nullptr);
  avcodec_parameters_from_context(codec->videoStream->codecpar, video);
  codec->videoStream->time_base = video->time_base;
  codec->videoStream->avg_frame_rate = video->framerate;

  if (settings.sound) {
    const AVCodec* opus = avcodec_find_encoder_by_name(kSoundEncoder);
    if (!opus) return error = "this machine's FFmpeg has no Opus encoder", false;
    codec->sound = avcodec_alloc_context3(opus);
    AVCodecContext* sound = codec->sound;
    sound->sample_rate = kSampleRate;
    sound->sample_fmt = AV_SAMPLE_FMT_FLT;
    av_channel_layout_default(&sound->ch_layout, 2);
    sound->bit_rate = 96000;
    sound->time_base = AVRational{1, kSampleRate};
    if (codec->format->oformat->flags & AVFMT_GLOBALHEADER) sound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((r = avcodec_open2(sound, opus, nullptr)) < 0) return error = "the Opus encoder did not start: " + AvError(r), false;
    codec->soundStream = avformat_new_stream(codec->format, nullptr);
    avcodec_parameters_from_context(codec->soundStream->codecpar, sound);
    codec->soundStream->time_base = sound->time_base;
    codec->samples = av_frame_alloc();
    codec->samples->format = sound->sample_fmt;
    // The encoder sets frame_size when it opens; each full frame must hold exactly this many
    // samples per channel.
    codec->samples->nb_samples = sound->frame_size;
    av_channel_layout_copy(&codec->samples->ch_layout, &sound->ch_layout);
    codec->samples->sample_rate = kSampleRate;
    if (av_frame_get_buffer(codec->samples, 0) < 0) return error = "no room for the sound", false;
    sound_.assign(kSoundQueueFrames * 2, 0.0f);
    soundTaken_.assign(kSoundQueueFrames * 2, 0.0f);
  }

  codec->picture = av_frame_alloc();
  codec->picture->format = AV_PIX_FMT_YUV420P;
  codec->picture->width = settings.width;
  codec->picture->height = settings.height;
  if (av_frame_get_buffer(codec->picture, 0) < 0) return error = "no room for the pictures", false;
  codec->scale = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                                AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
  codec->packet = av_packet_alloc();
  if (!codec->scale || !codec->packet) return error = "no room for the encoder", false;

  if ((r = avio_open(&codec->format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
    return error = "cannot create " + path + ": " + AvError(r), false;
  if ((r = avformat_write_header(codec->format, nullptr)) < 0)
    return error = "cannot write " + path + ": " + AvError(r), false;
  codec->headerWritten = true;

  const size_t frameBytes = static_cast<size_t>(settings.width) * static_cast<size_t>(settings.height) * 4;
  // Allocated once and not resized while the worker runs, because SubmitFrame recognises a slot by
  // its address.
  pool_.assign(kPoolFrames, std::vector<uint8_t>(frameBytes));
  free_.clear();
  queue_.clear();
  free_.reserve(kPoolFrames);
  queue_.reserve(kPoolFrames);
  for (int slot = 0; slot < kPoolFrames; ++slot) free_.push_back(slot);
  codec_ = std::move(codec);
  thread_ = std::thread([this] { Run(); });
  return true;
}

// Does not wait for a slot: with none free, after Finish or after a failure, the picture is
// counted as dropped and the caller gets null. A buffer handed out must go back through
// SubmitFrame, as only the worker returns slots to free_.
uint8_t* VideoEncoder::AcquireFrame() {
  std::lock_guard lock(mutex_);
  if (free_.empty() || finishing_ || !failure_.empty()) {
    ++dropped_;
    return nullptr;
  }
  const int slot = free_.back();
  free_.pop_back();
  return pool_[static_cast<size_t>(slot)].data();
}

void VideoEncoder::SubmitFrame(uint8_t* frame, int64_t index) {
  {
    std::lock_guard lock(mutex_);
    for (int slot = 0; slot < kPoolFrames; ++slot)
      if (pool_[static_cast<size_t>(slot)].data() == frame) queue_.emplace_back(slot, index);
  }
  wake_.notify_one();
}

void VideoEncoder::SubmitSound(const float* samples, int frames) {
  if (!settings_.sound || frames <= 0) return;
  {
    std::lock_guard lock(mutex_);
    // What does not fit is cut from the end: with room for 100 frames and 256 arriving, the first
    // 100 are kept.
    const size_t room = kSoundQueueFrames - soundCount_;
    const size_t taken = std::min(room, static_cast<size_t>(frames));
    std::memcpy(sound_.data() + soundCount_ * 2, samples, taken * 2 * sizeof(float));
    soundCount_ += taken;
  }
  wake_.notify_one();
}

void VideoEncoder::Finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  wake_.notify_one();
}

bool VideoEncoder::Failed(std::string& why) const {
  std::lock_guard lock(mutex_);
  if (failure_.empty()) return false;
  why = failure_;
  return true;
}

// Keeps the first failure, since later ones are often only its consequences. It takes mutex_, so
// it must not be called with the lock held.
void VideoEncoder::Fail(std::string why) {
  std::lock_guard lock(mutex_);
  if (failure_.empty()) failure_ = std::move(why);
}

// Each round takes at most one picture but all waiting sound, then encodes with the lock released,
// so submitters wait only for the copying. A failed step ends the loop, and the file is then left
// without its trailer.
void VideoEncoder::Run() {
  bool ok = true;
  for (;;) {
    std::pair<int, int64_t> next{-1, 0};
    size_t soundFrames = 0;
    bool finishing = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return finishing_ || !queue_.empty() || soundCount_ > 0; });
      if (!queue_.empty()) {
        next = queue_.front();
        queue_.erase(queue_.begin());
      }
      if (soundCount_ > 0) {
        std::memcpy(soundTaken_.data(), sound_.data(), soundCount_ * 2 * sizeof(float));
        soundFrames = soundCount_;
        soundCount_ = 0;
      }
      // Set only in a round that found no picture, so a Finish with three queued pictures takes
      // three rounds and a fourth to end; sound taken in that last round is still encoded below.
      finishing = finishing_ && queue_.empty() && next.first < 0;
    }
    if (ok && soundFrames > 0) {
      // Fill whole encoder frames; the rest waits in the frame for the next round.
      AVFrame* frame = codec_->samples;
      size_t used = 0;
      // With 960-sample frames, 700 already filled and 500 arriving, the first pass takes 260 and
      // sends the frame, the second leaves 240 waiting.
      while (ok && used < soundFrames) {
        const int room = frame->nb_samples - codec_->samplesFilled;
        const int take = static_cast<int>(std::min<size_t>(static_cast<size_t>(room), soundFrames - used));
        // The encoder may still hold the buffer sent last; this gives the frame its own before it
        // is overwritten.
        av_frame_make_writable(frame);
        std::memcpy(reinterpret_cast<float*>(frame->data[0]) + codec_->samplesFilled * 2, soundTaken_.data() + used * 2,
                    static_cast<size_t>(take) * 2 * sizeof(float));
        codec_->samplesFilled += take;
        used += static_cast<size_t>(take);
        if (codec_->samplesFilled == frame->nb_samples) ok = EncodeSound(false);
      }
    }
    if (ok && next.first >= 0) ok = EncodeFrame(next.first, next.second);
    if (next.first >= 0) {
      std::lock_guard lock(mutex_);
      free_.push_back(next.first);
    }
    if (!ok || finishing) break;
  }
  if (ok) ok = FinishFile();
  if (ok && lastSlot_ >= 0) WriteThumbnail(lastSlot_);
  // Released before done_ is set. A failure leads here too, so done_ alone does not mean a good
  // file.
  codec_.reset();
  done_.store(true);
}

bool VideoEncoder::EncodeFrame(int slot, int64_t index) {
  const uint8_t* rgba = pool_[static_cast<size_t>(slot)].data();
  const int row = settings_.width * 4;
  // The rows come bottom first: start at the last and step back.
  const uint8_t* source[1] = {rgba + static_cast<size_t>(row) * static_cast<size_t>(settings_.height - 1)};
  // A negative stride walks upwards: at 480 x 800 a row is 1920 bytes, and the start lies 1920 *
  // 799 = 1,534,080 bytes in.
  const int strides[1] = {-row};
  av_frame_make_writable(codec_->picture);
  sws_scale(codec_->scale, source, strides, 0, settings_.height, codec_->picture->data, codec_->picture->linesize);
  codec_->picture->pts = index;
  const int r = avcodec_send_frame(codec_->video, codec_->picture);
  if (r < 0) return Fail("the video encoder refused a frame: " + AvError(r)), false;
  lastSlot_ = slot;
  return Drain(codec_->video, codec_->videoStream);
}

// Sends the frame only when it is full. With flush a partly filled one is padded first; an empty
// one sends nothing and still succeeds.
bool VideoEncoder::EncodeSound(bool flush) {
  AVFrame* frame = codec_->samples;
  if (flush && codec_->samplesFilled > 0) {
    // Pad the last frame with silence.
    std::memset(reinterpret_cast<float*>(frame->data[0]) + codec_->samplesFilled * 2, 0,
                static_cast<size_t>(frame->nb_samples - codec_->samplesFilled) * 2 * sizeof(float));
    codec_->samplesFilled = frame->nb_samples;
  }
  if (codec_->samplesFilled < frame->nb_samples) return true;
  frame->pts = codec_->soundPts;
  codec_->soundPts += frame->nb_samples;
  codec_->samplesFilled = 0;
  const int r = avcodec_send_frame(codec_->sound, frame);
  if (r < 0) return Fail("the sound encoder refused samples: " + AvError(r)), false;
  return Drain(codec_->sound, codec_->soundStream);
}

// Moves every packet the encoder has ready into the file. context and stream must belong together,
// as times go from the encoder's time base to the stream's, which the container may have changed.
bool VideoEncoder::Drain(void* context, void* stream) {
  auto* encoder = static_cast<AVCodecContext*>(context);
  auto* out = static_cast<AVStream*>(stream);
  for (;;) {
    int r = avcodec_receive_packet(encoder, codec_->packet);
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) return Fail("the encoder failed: " + AvError(r)), false;
    av_packet_rescale_ts(codec_->packet, encoder->time_base, out->time_base);
    codec_->packet->stream_index = out->index;
    // Takes over the packet's data and leaves it blank, so it can be reused without an unref.
    r = av_interleaved_write_frame(codec_->format, codec_->packet);
    // Output is buffered, so a write error can show in pb without this call returning it.
    if (r < 0 || codec_->format->pb->error < 0) {
      const int code = r < 0 ? r : codec_->format->pb->error;
      return Fail("the recording could not be written (" + AvError(code) + ")"), false;
    }
  }
}

// A null frame tells an encoder that no more input comes, and Drain then collects what it held
// back. All packets must be in before the trailer, and the flush before the error check brings out
// errors in the last buffered bytes.
bool VideoEncoder::FinishFile() {
  bool ok = true;
  if (codec_->sound) {
    ok = EncodeSound(true);
    if (ok && avcodec_send_frame(codec_->sound, nullptr) >= 0) ok = Drain(codec_->sound, codec_->soundStream);
  }
  if (ok && avcodec_send_frame(codec_->video, nullptr) >= 0) ok = Drain(codec_->video, codec_->videoStream);
  if (!ok) return false;
  int r = av_write_trailer(codec_->format);
  if (r >= 0) avio_flush(codec_->format->pb);
  if (r < 0 || codec_->format->pb->error < 0) {
    Fail("the recording could not be finished (" + AvError(r < 0 ? r : codec_->format->pb->error) + ")");
    return false;
  }
  r = avio_closep(&codec_->format->pb);
  if (r < 0) return Fail("the recording could not be closed (" + AvError(r) + ")"), false;
  return true;
}

void VideoEncoder::WriteThumbnail(int slot) {
  if (settings_.thumbnail.empty()) return;
  const int width = std::min(kThumbnailWidth, settings_.width);
  // 480 x 800 gives 270 x 450; a picture narrower than 270 keeps its width, and a very wide one
  // still gets one row.
  const int height = std::max(1, settings_.height * width / settings_.width);
  std::vector<uint8_t> picture(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  uint8_t* out = picture.data();
  const uint8_t* in = pool_[static_cast<size_t>(slot)].data();
  for (int y = 0; y < height; ++y) {
    // Flips the picture while picking the nearest row: with 800 rows into 450, y 0 reads row 799
    // and y 449 reads row 1.
    const int sourceY = settings_.height - 1 - y * settings_.height / height;
    for (int x = 0; x < width; ++x) {
      const uint8_t* pixel = in + (static_cast<size_t>(sourceY) * settings_.width + x * settings_.width / width) * 4;
      uint8_t* target = out + (static_cast<size_t>(y) * width + x) * 4;
      std::memcpy(target, pixel, 3);
      target[3] = 255;
    }
  }
  thumbnailWritten_ = render::WritePngPixels(settings_.thumbnail, out, width, height);
}

}  // namespace engine::sdk
