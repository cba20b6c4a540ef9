/*
 * Turns the program's arguments into a CommandLine for serving, for the goals subcommand or for
 * help, or returns nothing and leaves a message in error. ParseCommandLine hands over to
 * ParseGoals when the first argument is "goals"; otherwise it walks the flags, checks numbers as
 * it meets them, and looks for the required port and database only at the end. Both parsers finish
 * by testing whether error is empty, so the caller must pass it in empty.
 */
#include "score/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "score/AvatarHosts.h"

namespace plimbury_score {

// The ranges here are written out by hand and repeat the bounds and error texts of
// ParseCommandLine, so a changed limit has to be changed in each place.
const char* const kUsage =
    "usage: plimbury-score --port P --db FILE|postgresql://... [--listen ADDR] [--goals FILE] [--rate-limit N]\n"
    "                      [--tz ZONE] [--threads N] [--no-default-goals] [--token-days N] [--db-pool N]\n"
    "                      [--public-base URL] [--avatar-hosts LIST] [--trusted-proxy ADDR] [--post-rate N]\n"
    "                      [--request-seconds N] [--connections-per-address N] [--queue N]\n"
    "                      [--boards-verified-only] [--game PATH] [--replays-dir DIR] [--replay-workers N]\n"
    "                      [--replay-seconds S] [--replay-queue N] [--board-cache N] [--quiet]\n"
    "       plimbury-score goals add --kind mission|challenge --db FILE|postgresql://... \"<goal string>\"\n"
    "       plimbury-score goals list --db FILE|postgresql://...\n"
    "  --port P        port to listen on, 0 picks a free one (printed on the first line)\n"
    "  --db FILE       the SQLite file of scores and goals (created when missing), or a PostgreSQL\n"
    "                  address postgresql://... that several servers may share\n"
    "  --db-pool N     connections kept open to PostgreSQL, 1 to 1000 (default 16)\n"
    "  --listen ADDR   address to listen on (default 127.0.0.1)\n"
    "  --goals FILE    goals file, one \"mission <goal>\" or \"challenge <goal>\" a line\n"
    "  --rate-limit N  requests per second per client address, 0 for none (default 50)\n"
    "  --tz ZONE       time zone of the goal of the day (default: the system's)\n"
    "  --threads N     connections served at once (default 64)\n"
    "  --no-default-goals  serve no goal of a kind the operator added none of (default: the built-in list)\n"
    "  --token-days N  days a social access token stays valid, 1 to 3650 (default 60)\n"
    "  --public-base URL   how players reach this server, e.g. https://scores.example (default http://ADDR:PORT)\n"
    "  --avatar-hosts LIST comma-separated http(s) origins players' pictures may come from (default: the public base)\n"
    "  --trusted-proxy ADDR  the reverse proxy whose X-Forwarded-For names the client (default: none)\n"
    "  --post-rate N   score posts per minute per player, with a burst of 10; 0 for none (default 30)\n"
    "  --request-seconds N  a request (head, body and answer) taking longer is cut, 1 to 3600 (default 10)\n"
    "  --connections-per-address N  open connections one client address may hold, 1 to 100000 (default 32)\n"
    "  --queue N       connections waiting beyond the serving threads, 0 to 100000 (default 256)\n"
    "  --boards-verified-only  the score boards list only best scores a replay has verified\n"
    "  --game PATH     the game program that plays replays back (default: plimbury beside this one)\n"
    "  --replays-dir DIR  where replays wait and refused ones are kept with their reason (default:\n"
    "                  FILE.replays beside a SQLite file; with PostgreSQL replays are not checked without it)\n"
    "  --replay-workers N  replays played back at once, 1 to 256 (default: half the cores)\n"
    "  --replay-seconds S  time limit of one playback, killed past it (default 10)\n"
    "  --replay-queue N    replays waiting at most, more are refused (default 64)\n"
    "  --board-cache N boards whose answers are kept in memory, 1 to 100000 (default 1024)\n"
    "  --quiet         no line per request on standard error (errors are still written)\n";

namespace {

// Accepts a whole decimal number from min to max, both included, and leaves value untouched on
// failure.
bool ParseInt(const std::string& text, long min, long max, long& value) {
  // On an empty string strtol returns 0 with end at the terminator, which would otherwise pass as
  // a valid 0.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old error would make a
  // good number fail.
  errno = 0;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // The end test refuses trailing text: "80x" stops at the x and fails.
  if (errno != 0 || *end != '\0' || parsed < min || parsed > max) return false;
  value = parsed;
  return true;
}

// Like ParseInt, but for fractions from 0 to 1e9, and it too writes value only on success.
bool ParseRate(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  // Written as a negated comparison so that NaN, which strtod can parse, fails along with negative
  // numbers. The upper bound also catches infinity and overflow.
  if (*end != '\0' || !(parsed >= 0) || parsed > 1e9) return false;
  value = parsed;
  return true;
}

// Expects args[0] to be "goals" and args[1] the action, so the loop starts at 2. The flags and the
// goal string may come in any order.
std::optional<CommandLine> ParseGoals(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  line.mode = CommandLine::Mode::goals;
  if (args.size() < 2 || (args[1] != "add" && args[1] != "list")) {
    error = "goals needs \"add\" or \"list\"";
    return std::nullopt;
  }
  GoalsCommand& goals = line.goals;
  goals.add = args[1] == "add";
  bool haveKind = false, haveText = false;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A flag given last without its value matches neither branch that needs one and ends as an
    // unexpected argument.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--db" && hasValue) {
      goals.db = args[++i];
    } else if (arg == "--kind" && hasValue && goals.add) {
      const auto kind = GoalKindFromName(args[++i]);
      if (!kind) {
        error = "--kind is mission or challenge";
        return std::nullopt;
      }
      goals.kind = *kind;
      // Remembered apart from the kind itself, because the field alone cannot show whether the
      // user chose it.
      haveKind = true;
    } else if (goals.add && !haveText && !arg.starts_with("--")) {
      // Only the first bare argument of "add" becomes the goal. A second one is refused, which
      // catches a goal string left unquoted in the shell; "list" takes none.
      goals.text = arg;
      haveText = true;
    } else {
      error = "unexpected argument: " + arg;
      return std::nullopt;
    }
  }
  // Only the first thing missing is reported, in the order database, kind, goal string. The last
  // two are needed for "add" alone.
  if (goals.db.empty()) error = "--db FILE is needed";
  else if (goals.add && !haveKind) error = "--kind mission|challenge is needed";
  else if (goals.add && !haveText) error = "the goal string is missing";
  if (!error.empty()) return std::nullopt;
  return line;
}

}  // namespace

// Expects the arguments without the program's name. A single-valued flag given twice, such as
// --port, keeps the last value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  if (!args.empty() && args[0] == "goals") return ParseGoals(args, error);
  CommandLine line;
  ServeCommand& serve = line.serve;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      line.mode = CommandLine::Mode::help;
      // Returns at once, so help works without --port and --db, and later arguments are not looked
      // at. A bad argument before it is still reported first.
      return line;
    }
    // Flags without a value must be handled before the check for a following argument, or they
    // would fail when given last and swallow their neighbour otherwise.
    if (flag == "--no-default-goals") {
      serve.defaultGoals = false;
      continue;
    }
    if (flag == "--boards-verified-only") {
      serve.verifiedOnly = true;
      continue;
    }
    if (flag == "--quiet") {
      serve.quiet = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      // Reached for the last argument when it is none of the flags above; a bare word is reported
      // as stray, not as a flag lacking a value.
      error = flag.starts_with("--") ? flag + " needs a value" : "unexpected argument: " + flag;
      return std::nullopt;
    }
    // Stepping over the value here means the next turn of the loop starts at the next flag.
    const std::string& value = args[++i];
    long number = 0;
    if (flag == "--port") {
      if (!ParseInt(value, 0, 65535, number)) {
        error = "--port must be 0 to 65535";
        return std::nullopt;
      }
      // The narrowing casts in this chain lose nothing, because ParseInt has already held the
      // number to bounds that fit an int.
      serve.port = static_cast<int>(number);
    } else if (flag == "--db") {
      serve.db = value;
    } else if (flag == "--listen") {
      serve.listen = value;
    } else if (flag == "--goals") {
      serve.goals = value;
    } else if (flag == "--rate-limit") {
      // ParseRate may write straight into the field, since it does so only for an accepted number.
      // Fractions such as 0.5 are allowed.
      if (!ParseRate(value, serve.rateLimit)) {
        error = "--rate-limit must be a number of requests per second, 0 for none";
        return std::nullopt;
      }
    } else if (flag == "--threads") {
      if (!ParseInt(value, 1, 4096, number)) {
        error = "--threads must be 1 to 4096";
        return std::nullopt;
      }
      serve.threads = static_cast<int>(number);
    } else if (flag == "--db-pool") {
      if (!ParseInt(value, 1, 1000, number)) {
        error = "--db-pool must be 1 to 1000";
        return std::nullopt;
      }
      serve.dbPool = static_cast<int>(number);
    } else if (flag == "--token-days") {
      if (!ParseInt(value, 1, 3650, number)) {
        error = "--token-days must be 1 to 3650";
        return std::nullopt;
      }
      serve.tokenDays = static_cast<int>(number);
    } else if (flag == "--public-base") {
      std::vector<std::string> origins;
      // Reuses the parser of the picture origins and then insists on exactly one. Its own message
      // is replaced by one that names this flag, and the parsed origin is stored, not the raw
      // text.
      if (!ParseAvatarHosts(value, origins, error) || origins.size() != 1) {
        error = "--public-base must be one http(s) origin";
        return std::nullopt;
      }
      serve.publicBase = origins.front();
    } else if (flag == "--avatar-hosts") {
      if (!ParseAvatarHosts(value, serve.avatarHosts, error) || serve.avatarHosts.empty()) {
        // A list that parses but holds nothing may leave error empty, so a reason is supplied for
        // that case.
        error = "--avatar-hosts: " + (error.empty() ? std::string("no origin") : error);
        return std::nullopt;
      }
    } else if (flag == "--board-cache") {
      if (!ParseInt(value, 1, 100000, number)) {
        error = "--board-cache must be 1 to 100000";
        return std::nullopt;
      }
      serve.boardCache = static_cast<int>(number);
    } else if (flag == "--request-seconds" || flag == "--connections-per-address" || flag == "--queue") {
      // Three flags share this branch. Only the queue may be 0, meaning no connection waits, and
      // only the seconds stop at 3600; "--connections-per-address 0" is thus answered with "must
      // be 1 to 100000".
      const long low = flag == "--queue" ? 0 : 1;
      const long high = flag == "--request-seconds" ? 3600 : 100000;
      if (!ParseInt(value, low, high, number)) {
        error = flag + " must be " + std::to_string(low) + " to " + std::to_string(high);
        return std::nullopt;
      }
      // The last arm takes whatever is not named before it, so a flag added to the branch's
      // condition needs its own arm here or it would set the connection limit.
      int& target = flag == "--request-seconds" ? serve.requestSeconds
                    : flag == "--queue"         ? serve.queueLimit
                                                : serve.connectionsPerAddress;
      target = static_cast<int>(number);
    } else if (flag == "--post-rate") {
      if (!ParseRate(value, serve.postsPerMinute)) {
        error = "--post-rate must be a number of posts per minute, 0 or more";
        return std::nullopt;
      }
    } else if (flag == "--trusted-proxy") {
      // An empty value, as an unset shell variable would give, is refused and not stored as an
      // address.
      if (value.empty()) {
        error = "--trusted-proxy needs an address";
        return std::nullopt;
      }
      serve.trustedProxy = value;
    } else if (flag == "--game") {
      serve.game = value;
    } else if (flag == "--replays-dir") {
      serve.replaysDir = value;
    } else if (flag == "--replay-workers") {
      if (!ParseInt(value, 1, 256, number)) {
        error = "--replay-workers must be 1 to 256";
        return std::nullopt;
      }
      serve.replayWorkers = static_cast<int>(number);
    } else if (flag == "--replay-queue") {
      if (!ParseInt(value, 1, 100000, number)) {
        error = "--replay-queue must be 1 to 100000";
        return std::nullopt;
      }
      serve.replayQueue = static_cast<int>(number);
    } else if (flag == "--replay-seconds") {
      // ParseRate alone allows 0 and up to 1e9, so the tighter limits are tested on the stored
      // number. A refused one goes no further, as the whole command line is dropped.
      if (!ParseRate(value, serve.replaySeconds) || serve.replaySeconds <= 0 || serve.replaySeconds > 3600) {
        error = "--replay-seconds must be more than 0 and at most 3600";
        return std::nullopt;
      }
    } else if (flag == "--tz") {
      // Checked here so that a mistyped zone stops the start with a clear message.
      if (!IsKnownTimeZone(value)) {
        error = "unknown time zone: " + value;
        return std::nullopt;
      }
      serve.tz = value;
    } else {
      error = "unknown flag: " + flag;
      return std::nullopt;
    }
  }
  // ParseInt admits no negative port, so a negative one can only mean that --port was not given; 0
  // is a real choice that asks for any free port.
  if (serve.port < 0) error = "--port P is needed";
  else if (serve.db.empty()) error = "--db FILE is needed";
  if (!error.empty()) return std::nullopt;
  return line;
}

// True for "UTC" and for names that have a file in the system's zone folder.
bool IsKnownTimeZone(const std::string& zone) {
  // A zone is a relative name such as "Europe/Paris"; anything that climbs out of the folder is not.
  if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos) return false;
  // Accepted without looking at the disk, so it works on systems that have no zone files
  // installed.
  if (zone == "UTC") return true;
  const char* folder = std::getenv("TZDIR");
  // An empty TZDIR counts as unset. Joining an absolute name to the folder would discard the
  // folder, which is why a leading slash is refused first.
  const std::filesystem::path base = folder && *folder ? folder : "/usr/share/zoneinfo";
  std::error_code ignored;
  // Only a regular file counts, so a region folder such as "Europe" is not a zone. The error_code
  // form returns false where the other would throw, for instance on an unreadable folder.
  return std::filesystem::is_regular_file(base / zone, ignored);
}

}  // namespace plimbury_score
