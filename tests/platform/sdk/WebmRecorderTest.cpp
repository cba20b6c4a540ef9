// Recording the window to WebM: the file ffprobe reads back (size, frame rate, duration without the
// paused time, the metadata and a sound track), a disk that refuses writes, and a session without
// a window.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/render/NullRenderSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/Window.h"
#include "platform/sdk/WebmRecorder.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program; it hands the child this process's environment.
extern char** environ;

namespace {

// One engine step, 60 to the second. The video is expected at 30 frames a second, so two steps go
// to each recorded frame.
constexpr float kDt = 1.0f / 60;

// The program's standard output, or nothing when it cannot be started.
std::optional<std::string> Output(std::vector<std::string> args) {
  // out[0] is the end read here, out[1] the end the child writes to.
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // posix_spawnp takes writable char pointers ended by a null one. They point into args, which is
  // held by value and so outlives the call.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before reading starts. While it is open the pipe
  // never reports its end, and the read loop below would hang.
  close(out[1]);
  // posix_spawnp returns the error itself. No child exists here, so there is nothing to wait for
  // and only the read end is left to close.
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  // Reading to the end comes before waitpid: a child with more output than the pipe holds would
  // block on its write while the parent waited for it to exit.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal or with a non-zero code counts as a failure, whatever it printed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

bool HaveFfprobe() { return Output({"ffprobe", "-version"}).has_value(); }

// A hidden 480 x 800 window with the sound system and the recorder, as a windowed session has them.
struct RecordingEngine {
  plimbury_test::BareEngine bare;
  plimbury_test::TempDir folder;
  // Both systems belong to the engine in bare. The pointers stay null when the constructor returns
  // early, and the skip macro takes a null recorder to mean there is no display.
  engine::render::RenderSystem* renderer = nullptr;
  engine::sdk::WebmRecorder* recorder = nullptr;
  bool ready = false, failed = false;
  int frame_ = 0;
  std::string failure;

  RecordingEngine() {
    if (!engine::render::DisplayAvailable()) return;
    // Static, so SDL's video is started once for the whole process and later fixtures reuse that
    // first result, a failure included.
    static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video) return;
    engine::render::WindowOptions options;
    options.hidden = true;
    options.resizable = false;
    auto created = engine::render::CreateRenderSystem(false, options);
    if (!created) return;
    bare.Engine().GetDevice().SetScreenSize(480, 800);
    renderer = bare.Engine().AddSystem(std::move(created));
    bare.Engine().AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioMode::Null));
    recorder = bare.Engine().AddSystem(std::make_unique<engine::sdk::WebmRecorder>(folder.Path()));
    // The callbacks are set before the first step below, since the skip macro reads ready straight
    // after construction. They capture this, so the fixture must stay where it was built.
    recorder->onReadyForRecording = [this](bool r) { ready = r; };
    recorder->onRecordingFailed = [this](const std::string& why) {
      failed = true;
      failure = why;
    };
    bare.Step(kDt);
  }
  // Something that changes every frame, as a run does, so the file grows.
  void Scribble() {
    engine::render::UiDrawList& list = renderer->UiList();
    list.Clear();
    for (int i = 0; i < 40; ++i) {
      // Both factors spread the quads over 0 to 399. Frame 1, quad 2 gives 37 + 202 = 239, so its
      // left edge is at 239 and its top at about 406. As 37 and 400 share no factor, the picture
      // repeats only after 400 frames.
      const auto n = static_cast<float>((frame_ * 37 + i * 101) % 400);
      list.AddQuad({.rect = {n, n * 1.7f, 40 + n / 5, 30 + n / 7},
                    .color = {n / 400, static_cast<float>(i) / 40, 1 - n / 400, 1}});
    }
    ++frame_;
  }
  void Step() {
    Scribble();
    bare.Step(kDt);
  }
  // Frames a little slower than the game's own, so a busy machine's encoder keeps up.
  void Run(float seconds) {
    // The added half rounds to the nearest step: 4 seconds should be 240 steps, and a quotient a
    // hair below that would otherwise lose one.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
  }
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and r has
// to live in the test's own scope. The display check comes first, as ready is never set without a
// recorder.
#define WINDOW_OR_SKIP(r)                                                           \
  RecordingEngine r;                                                                \
  if (!r.recorder) GTEST_SKIP() << "no display (run under xvfb-run)";               \
  if (!r.ready) GTEST_SKIP() << "this machine's FFmpeg has no VP9 or Opus encoder"; \
  if (!HaveFfprobe()) GTEST_SKIP() << "ffprobe is not installed (scripts/deps.sh)"

TEST(WebmRecorder, ARecordedRunIsAWebmFileAtTheWindowSizeWithoutThePausedTime) {
  WINDOW_OR_SKIP(r);
  r.recorder->SetMetadata("name", "Plimbury");
  r.recorder->SetMetadata("score", "1234");
  ASSERT_TRUE(r.recorder->Start());
  EXPECT_FALSE(r.recorder->Resume()) << "not paused";
  r.Run(4);
  ASSERT_TRUE(r.recorder->Pause());
  // Pausing twice is refused, just as resuming was while not paused.
  EXPECT_FALSE(r.recorder->Pause());
  r.Run(2);
  ASSERT_TRUE(r.recorder->Resume());
  r.Run(6);
  // Stopping while paused stops too.
  ASSERT_TRUE(r.recorder->Pause());
  ASSERT_TRUE(r.recorder->Stop());
  EXPECT_FALSE(r.recorder->Stop());
  // Stop does not mean the file is finished: LastRecording is filled in during later steps. The
  // sleeps give the work real time, at least 3 seconds over 600 rounds, before the test gives up.
  for (int i = 0; i < 600 && !r.recorder->LastRecording(); ++i) {
    r.bare.Step(kDt);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(r.recorder->LastRecording());
  const engine::sdk::RecordingFile file = *r.recorder->LastRecording();
  EXPECT_EQ(file.video.parent_path(), r.folder.Path());
  EXPECT_EQ(file.video.extension(), ".webm");
  EXPECT_EQ(file.bytes, std::filesystem::file_size(file.video));
  ASSERT_TRUE(std::filesystem::exists(file.thumbnail));
  std::ifstream png(file.thumbnail, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG starts with the byte 0x89 and then the letters, so the comparison skips the first byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  const auto text = Output({"ffprobe", "-v", "error", "-print_format", "json", "-show_format", "-show_streams",
                            file.video.string()});
  ASSERT_TRUE(text) << "ffprobe could not read " << file.video;
  const nlohmann::json probe = nlohmann::json::parse(*text);
  // ffprobe names one reader for both formats, "matroska,webm", so this looks for a part of the
  // name and not for equality.
  EXPECT_EQ(probe["format"]["format_name"].get<std::string>().find("webm") != std::string::npos ||
                probe["format"]["format_name"].get<std::string>().find("matroska") != std::string::npos,
            true);
  bool video = false, sound = false;
  for (const auto& stream : probe["streams"]) {
    if (stream["codec_type"] == "video") {
      video = true;
      EXPECT_EQ(stream["codec_name"], "vp9");
      EXPECT_EQ(stream["width"], 480);
      EXPECT_EQ(stream["height"], 800);
      EXPECT_EQ(stream["r_frame_rate"], "30/1");
    } else if (stream["codec_type"] == "audio") {
      sound = true;
      EXPECT_EQ(stream["codec_name"], "opus");
    }
  }
  EXPECT_TRUE(video);
  EXPECT_TRUE(sound);
  // ffprobe's JSON gives the duration as text, in seconds.
  const double duration = std::stod(probe["format"]["duration"].get<std::string>());
  EXPECT_NEAR(duration, 10.0, 0.2) << "4 s and 6 s recorded, the 2 s paused left out";
  // Matroska keeps tag names as written or in capitals, depending on the reader.
  nlohmann::json tags = probe["format"]["tags"];
  // With neither spelling present the result is empty, which fails the comparisons below without
  // throwing.
  auto tag = [&](const char* lower, const char* upper) {
    if (tags.contains(lower)) return tags[lower].get<std::string>();
    if (tags.contains(upper)) return tags[upper].get<std::string>();
    return std::string();
  };
  EXPECT_EQ(tag("name", "NAME"), "Plimbury");
  EXPECT_EQ(tag("score", "SCORE"), "1234");
}

TEST(WebmRecorder, ADiskThatRefusesWritesEndsTheRecordingAndTheGameGoesOn) {
  WINDOW_OR_SKIP(r);
  plimbury_test::LogCapture log;
  // A full disk: a small tmpfs over the recordings folder where this may mount one (root), otherwise
  // a cap of 64 KiB per file for this process, past which writes fail the same way.
  const bool mounted = geteuid() == 0 && mount("tmpfs", r.folder.Path().c_str(), "tmpfs", 0, "size=96k") == 0;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Going past the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // lets the write fail with an error instead, as on a full disk.
  if (!mounted) {
    sigaction(SIGXFSZ, &ignore, &before);
    // Only the soft limit is lowered. The hard one stays, so the saved value can be put back
    // without special rights.
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
  }

  // The result is kept and asserted only after the cap or mount is undone; an assertion here could
  // leave the test with the whole process still limited.
  const bool started = r.recorder->Start();
  for (int i = 0; i < 600 && started && !r.failed; ++i) {
    r.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  if (mounted) {
    // Counted while the tmpfs is still mounted, because unmounting uncovers the folder beneath and
    // hides what the recorder left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(r.folder.Path()), {}), 0) << "the cut file is removed";
    // MNT_DETACH takes the mount out of the tree at once, even if something still holds a file
    // open in it.
    umount2(r.folder.Path().c_str(), MNT_DETACH);
  } else {
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &before, nullptr);
  }
  ASSERT_TRUE(started);

  ASSERT_TRUE(r.failed) << "the recording should have met the full disk";
  EXPECT_FALSE(r.recorder->IsRecording());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the recording has ended")) << (mounted ? "tmpfs" : "file cap");
  EXPECT_FALSE(r.recorder->LastRecording()) << "a cut file is no recording to share";
  size_t left = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(r.folder.Path())) ++left;
  EXPECT_EQ(left, 0u) << "the cut file is removed";
  // The game runs on, and with room again it records again.
  r.Run(0.5f);
  ASSERT_TRUE(r.recorder->Start());
  r.Run(1);
  EXPECT_TRUE(r.recorder->Stop());
}

TEST(WebmRecorder, WithoutAWindowRecordingIsNotPossible) {
  plimbury_test::BareEngine bare;
  plimbury_test::TempDir folder;
  bare.Engine().AddSystem<engine::render::RenderSystem>(std::make_unique<engine::render::NullRenderSystem>(480, 800));
  auto* recorder = bare.Engine().AddSystem(std::make_unique<engine::sdk::WebmRecorder>(folder.Path()));
  // Optional, so that a callback that never came can be told from one that reported false.
  std::optional<bool> ready;
  recorder->onReadyForRecording = [&](bool r) { ready = r; };
  bare.Step(kDt);
  ASSERT_TRUE(ready.has_value());
  EXPECT_FALSE(*ready);
  EXPECT_FALSE(recorder->Start());
  EXPECT_FALSE(recorder->Pause());
  EXPECT_FALSE(recorder->ShowSharingDialog());
}

}  // namespace
