/*
 * Checks submitted replays by running the game on them and comparing the outcome with the player's
 * stored score. Submit queues a job, a worker in Work takes it, Verify writes it to disk and has
 * Play run the game as a child process, and Finish records the verdict that Status hands out. The
 * queue, the states and stopping_ are shared under mutex_, which is not held while a game runs.
 * Submit does not look at the body, so ReplayHeaderProblem has to pass first. On shutdown, running
 * playbacks are ended and waiting jobs are left unplayed.
 */
#include "score/ReplayVerifier.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace plimbury_score {

namespace {

constexpr char kMagic[4] = {'P', 'L', 'R', 'P'};
// Bytes 0 to 3 hold the mark, 4 and 5 the format, 8 to 11 the unpacked size and 12 to 15 the
// packed size. The packed data starts at byte 24.
constexpr size_t kHeaderBytes = 24;
constexpr uint16_t kNewestFormat = 2;
// 4 MiB, held against the size the header claims; nothing is unpacked in this process.
constexpr uint32_t kMostUnpackedBytes = 4u << 20;
constexpr size_t kRememberedStates = 10'000;
constexpr size_t kMostReasonBytes = 300;
// Port 0 cannot be connected to: every request of the playback fails at once, with no traffic.
constexpr const char* kNowhere = "http://127.0.0.1:0/";

// Reads count bytes starting at at, lowest byte first: hex 34 12 gives 0x1234. There is no bounds
// check, so the caller must know the bytes exist. The cast to unsigned char keeps a byte of 0x80
// or more from spreading its sign over the higher bits.
uint64_t Fixed(std::string_view bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Eight random bytes become 16 hex digits, and the buffer has one more place for the closing zero.
// Verify builds file names from the id, so it must stay free of path characters.
std::string NewId() {
  unsigned char bytes[8];
  randombytes_buf(bytes, sizeof bytes);
  char hex[2 * sizeof bytes + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

std::string GameBesideThisProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the bare name is used. posix_spawn does not search PATH, so that
  // name is looked up in the working directory.
  return error ? std::string("plimbury") : (self.parent_path() / "plimbury").string();
}

// The last line the game logged about the replay, which says why it could not play it.
std::string LastReplayLine(const std::filesystem::path& log) {
  // A log that cannot be opened yields no lines and so an empty result, for which Play has its own
  // wording.
  std::ifstream in(log);
  std::string line, last;
  while (std::getline(in, line)) {
    if (line.find("replay") != std::string::npos) last = line;
  }
  // The line names the server's own file; the player is told only what is wrong with it.
  for (const char* mark : {"cannot be played: ", "cannot be read: "}) {
    const size_t at = last.find(mark);
    if (at != std::string::npos) {
      last.erase(0, at + std::strlen(mark));
      break;
    }
  }
  // Cut after the prefix is gone, so all 300 bytes go to the reason itself.
  if (last.size() > kMostReasonBytes) last.resize(kMostReasonBytes);
  return last;
}

// Starts the game with an argument vector (no shell), its output into log, in a process group of its
// own so a kill reaches all of it. -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& log) {
  std::vector<char*> argv;
  // The pointers borrow from args, which outlives the posix_spawn call. The list must end in a
  // null pointer, as must the environment below.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The game gets none of the server's sockets or database files.
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 makes the child the leader of a new group whose number is its own pid. Play relies on
  // this when it kills -pid.
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t none;
  // A signal mask survives exec, so without an empty one the game would start with the server's
  // signals blocked.
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);  // the server blocks its stop signals in every thread
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  // The game's own settings from the environment (servers, keys) stay with the server.
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable) {
    if (std::strncmp(*variable, "PLIMBURY_", 9) != 0) environment.push_back(*variable);
  }
  environment.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns an error number instead of setting errno, so any nonzero value means no
  // child to wait for.
  const int failed = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  return failed ? -1 : pid;
}

}  // namespace

std::string ReplayHeaderProblem(std::string_view body) {
  // Must come first: the reads below do not check bounds, and the subtraction of kHeaderBytes
  // would wrap on a shorter body.
  if (body.size() < kHeaderBytes) return "not a replay: shorter than a replay's header";
  if (std::memcmp(body.data(), kMagic, sizeof kMagic) != 0) return "not a replay: no replay mark";
  const uint64_t version = Fixed(body, 4, 2);
  if (version == 0 || version > kNewestFormat)
    return "unknown replay format " + std::to_string(version) + " (this server plays up to " +
           std::to_string(kNewestFormat) + ")";
  const uint64_t unpacked = Fixed(body, 8, 4);
  const uint64_t packed = Fixed(body, 12, 4);
  if (unpacked > kMostUnpackedBytes)
    return "replay too large: it unpacks to " + std::to_string(unpacked) + " bytes";
  // The packed data has to fill the rest exactly: a body of 1,000 bytes must claim 976. Both
  // cut-off and padded files fail here.
  if (packed != body.size() - kHeaderBytes)
    return "replay damaged: it says " + std::to_string(packed) + " packed bytes and holds " +
           std::to_string(body.size() - kHeaderBytes);
  return {};
}

ReplayVerifier::ReplayVerifier(ScoreStore& store, ReplayOptions options, LogFunction log)
    : store_(store), options_(std::move(options)), log_(std::move(log)) {
  if (options_.game.empty()) options_.game = GameBesideThisProgram();
  // With 8 hardware threads this gives 4 workers. hardware_concurrency may return 0 when the
  // number is unknown, and max then still leaves one.
  if (options_.workers <= 0) options_.workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
  if (!log_) log_ = [](const std::string&) {};
  // Started last, because the threads read options_ and log_ without a lock; neither may change
  // from here on.
  for (int i = 0; i < options_.workers; ++i) workers_.emplace_back([this] { Work(); });
}

ReplayVerifier::~ReplayVerifier() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a worker between testing the condition and falling asleep cannot
    // miss the wake-up. stop_ is a separate atomic because Play polls it without the lock.
    stopping_ = true;
  }
  stop_ = true;
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::optional<std::string> ReplayVerifier::Submit(std::string idUser, std::string body) {
  std::string id = NewId();
  {
    std::lock_guard lock(mutex_);
    // Only waiting jobs count: with a queue of 64 and 4 busy workers, 68 replays can be
    // unfinished. A full queue leaves no state behind.
    if (waiting_.size() >= options_.queue) return std::nullopt;
    // Recorded under the same lock as the job. Otherwise a quick worker could finish first and
    // have its verdict overwritten with queued.
    states_[id] = ReplayStatus{};
    waiting_.push_back(Job{id, std::move(idUser), std::move(body)});
  }
  wake_.notify_one();
  return id;
}

std::optional<ReplayStatus> ReplayVerifier::Status(const std::string& id) {
  std::lock_guard lock(mutex_);
  const auto found = states_.find(id);
  // Nothing is returned both for an id never given out and for one that Finish has since
  // forgotten.
  if (found == states_.end()) return std::nullopt;
  return found->second;
}

void ReplayVerifier::Work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      // Tested before the queue is touched, so a stop wins over jobs still waiting.
      if (stopping_) return;
      job = std::move(waiting_.front());
      waiting_.pop_front();
    }
    try {
      Verify(job);
    } catch (const std::exception& error) {
      // An exception leaving a thread would end the whole server. Recording it as a refusal also
      // keeps the job from staying queued for good.
      Finish(job.id, {ReplayState::refused, std::string("server error: ") + error.what()});
    }
  }
}

void ReplayVerifier::Verify(const Job& job) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(options_.folder) / (job.id + ".plrp");
  fs::create_directories(options_.folder);  // made with the first replay, not at every start
  {
    // The inner block closes the stream, so the bytes are flushed before the game opens the file.
    std::ofstream out(file, std::ios::binary);
    out.write(job.body.data(), static_cast<std::streamsize>(job.body.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  // Named after the job, so playbacks running side by side do not share a data folder, log or
  // report.
  const fs::path scratch = fs::path(options_.folder) / (".play-" + job.id);
  const PlaybackResult played = Play(options_, file.string(), scratch.string(), stop_);
  std::error_code ignored;
  // Play has already copied what it needs from the log and report. A failed clean-up is ignored
  // and does not change the verdict.
  fs::remove_all(scratch, ignored);

  // Refused unless every check passes. The player is compared before MarkVerified is called, so a
  // run by someone else does not touch the store.
  ReplayStatus status{ReplayState::refused, {}};
  if (!played.finished) {
    status.reason = played.problem;
  } else if (played.player != job.idUser) {
    status.reason = "the replay is another player's run";
  } else if (store_.MarkVerified(job.idUser, played.score)) {
    status.state = ReplayState::verified;
  } else {
    // Looked up for the message only; the decision has already been made.
    const auto player = store_.FindPlayer(job.idUser);
    status.reason = "the replay scores " + std::to_string(played.score) +
                    (player ? ", the player's best score is " + std::to_string(player->score)
                            : ", the player has posted no score");
  }
  if (status.state == ReplayState::verified) {
    fs::remove(file, ignored);
  } else {
    // Kept for the operator, with the reason beside it.
    std::ofstream(fs::path(options_.folder) / (job.id + ".reason")) << status.reason << '\n';
    log_("replay " + job.id + " refused: " + status.reason);
  }
  // Comes after the files are settled, so whoever sees a refusal through Status can expect its
  // reason to have been written.
  Finish(job.id, std::move(status));
}

void ReplayVerifier::Finish(const std::string& id, ReplayStatus status) {
  std::lock_guard lock(mutex_);
  states_[id] = std::move(status);
  // Only finished ids enter this list, so a queued or playing replay is not forgotten. When the
  // 10,001st finishes, the oldest one goes and Status no longer knows it.
  finishedOrder_.push_back(id);
  while (finishedOrder_.size() > kRememberedStates) {
    states_.erase(finishedOrder_.front());
    finishedOrder_.pop_front();
  }
}

PlaybackResult ReplayVerifier::Play(const ReplayOptions& options, const std::string& file, const std::string& scratch,
                                    const std::atomic<bool>& stop) {
  namespace fs = std::filesystem;
  using Clock = std::chrono::steady_clock;
  PlaybackResult result;
  const fs::path folder(scratch);
  // Must exist before Spawn, which opens the log inside this folder.
  fs::create_directories(folder / "data");
  const fs::path report = folder / "report.json";
  const fs::path log = folder / "log.txt";
  // A playback boots the game over the replay's saved values, and the game posts its score as it
  // starts: the score server given is an address nothing answers on, so no playback reaches a board.
  const pid_t pid = Spawn({options.game, "--replay", file, "--headless", "--report", report.string(), "--replays-dir",
                           "off", "--data-dir", (folder / "data").string(), "--score-server", kNowhere},
                          log);
  if (pid < 0) {
    result.problem = "server error: the game program cannot be started";
    return result;
  }
  // The steady clock keeps a change of the system time from stretching or cutting the limit.
  const auto deadline = Clock::now() + std::chrono::duration<double>(options.seconds);
  int wait = 0;
  bool killed = false;
  while (true) {
    // WNOHANG returns 0 while the game runs. Exit is tested before stop and deadline, so a game
    // that has already ended is judged by its result.
    const pid_t done = waitpid(pid, &wait, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (stop) {
      kill(-pid, SIGKILL);
      // SIGKILL cannot be caught, so this blocking wait is short. It collects the child, which
      // would otherwise remain as a zombie.
      waitpid(pid, &wait, 0);
      result.problem = "the server stopped during the playback";
      return result;
    }
    if (Clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &wait, 0);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (killed) {
    std::ostringstream reason;
    reason << "the playback ran past the time limit of " << options.seconds << " s";
    result.problem = reason.str();
    return result;
  }
  if (!WIFEXITED(wait)) {
    result.problem = "the playback crashed (signal " + std::to_string(WIFSIGNALED(wait) ? WTERMSIG(wait) : 0) + ")";
    return result;
  }
  const int code = WEXITSTATUS(wait);
  // On exit code 2 the reason is taken from the game's log, with a general text when no line there
  // mentions a replay.
  if (code == 2) {
    const std::string line = LastReplayLine(log);
    result.problem = line.empty() ? "the game cannot read the replay" : line;
    return result;
  }
  // Codes 0 and 3 both go on to the report: 0 may carry a result, while 3 is refused below with
  // whatever problem the report names.
  if (code != 0 && code != 3) {
    result.problem = "the playback failed (exit " + std::to_string(code) + ")";
    return result;
  }
  try {
    std::ifstream in(report);
    const nlohmann::json json = nlohmann::json::parse(in);
    const nlohmann::json& replay = json.at("replay");
    if (code == 3 || !replay.contains("played")) {
      result.problem = "the replayed run did not end";
      if (replay.contains("problem")) result.problem += ": " + replay.at("problem").get<std::string>();
      return result;
    }
    result.player = replay.at("player").get<std::string>();
    result.score = replay.at("played").at("score").get<int64_t>();
    // Set last, so a report lacking the player or score leaves finished false. A missing file,
    // broken JSON and a value of the wrong type all throw and end in the catch below.
    result.finished = true;
  } catch (const std::exception&) {
    result.problem = "the playback gave no report (exit " + std::to_string(code) + ")";
  }
  return result;
}

}  // namespace plimbury_score
