/*
 * Turns requests of the social service into answers: accounts and logins, pictures, scores,
 * friendships and invitations. A handler that needs a player first calls Holder, which finds the
 * account behind the bearer token or has already written the 401, so the handler just returns. It
 * then parses the form, cleans or range-checks what it takes, calls the store and ends in one
 * answer, either a success or a Refuse with a status and a code. Between requests the object
 * itself keeps the failed logins, the decoy hash and the last stamp; lasting data goes through
 * store_. Exceptions are not caught here and reach the caller.
 */
#include "score/SocialHandlers.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "score/AvatarPictures.h"
#include "score/Passwords.h"
#include "score/PictureCodec.h"
#include "score/PlayerText.h"
#include "score/SocialTokens.h"

namespace plimbury_score {

namespace {

using Json = nlohmann::json;

constexpr size_t kMaxAccountNameCharacters = 24;
constexpr size_t kMaxRecordedTextCharacters = 1024;
constexpr size_t kMaxInvited = 100;
// 2^53, or 9007199254740992: up to here a reader that keeps JSON numbers as doubles still gets
// each integer exactly.
constexpr int64_t kMaxSocialScore = int64_t{1} << 53;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int kIdAttempts = 4;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. The two
// bytes C3 A9 of an accented e count as one.
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Strings put into body must be valid UTF-8, because dump() throws on anything else. It runs last,
// after status and type are set.
void SendJson(SocialAnswer& answer, const Json& body, int status = 200) {
  answer.status = status;
  answer.contentType = kJsonType;
  answer.body = body.dump();
}

void Succeeded(SocialAnswer& answer) { SendJson(answer, {{"success", true}}); }

// Ids leave as decimal text: a 64-bit id can exceed 2^53, and a reader that keeps numbers as
// doubles would round it to another id.
std::string IdText(uint64_t id) { return std::to_string(id); }

Json ScoresJson(const std::vector<SocialScore>& scores) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json data = Json::array();
  for (const SocialScore& entry : scores) {
    data.push_back({{"score", entry.score}, {"user", {{"name", entry.name}, {"id", IdText(entry.id)}}}});
  }
  return {{"data", data}};
}

// Without a space find gives npos, and the whole name is returned.
std::string_view FirstWord(std::string_view name) { return name.substr(0, name.find(' ')); }

// Takes plain digits only, so a sign, a space or a decimal point is refused, as is empty text.
std::optional<int64_t> ScoreValue(std::string_view text) {
  // 2^53 has 16 digits, and 16 digits are at most 9999999999999999, so the loop below cannot
  // overflow int64_t. Leading zeros count towards the 16.
  if (text.empty() || text.size() > 16) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kMaxSocialScore) return std::nullopt;
  return value;
}

// The media type of a Content-Type header, lower case, without its parameters.
std::string MediaType(std::string_view header) {
  std::string type(header.substr(0, header.find(';')));
  while (!type.empty() && type.back() == ' ') type.pop_back();
  for (char& c : type) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return type;
}

// The return after the switch also covers a value outside the listed cases.
const char* FriendStatus(FriendState state) {
  switch (state) {
    case FriendState::friends:
      return "friends";
    case FriendState::incoming:
      return "incoming";
    case FriendState::outgoing:
      return "outgoing";
    case FriendState::none:
      break;
  }
  return "none";
}

}  // namespace

SocialHandlers::SocialHandlers(SocialStore& store, SocialOptions options)
    : store_(store), options_(std::move(options)) {
  // An empty std::function throws when called, so the clock and the log get a default here and
  // later code calls them without a test.
  if (!options_.now) {
    options_.now = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  if (!options_.log) options_.log = [](const std::string&) {};
  // With zero or fewer days a token would already be at its expiry time when issued.
  if (options_.tokenDays < 1) options_.tokenDays = 1;
  if (!StartCrypto()) throw std::runtime_error("the cryptography library cannot start");
}

// Logins on several threads can arrive here together: call_once lets one make the hash while the
// others wait, and afterwards the string is only read. If hashing throws, the next call tries
// again.
const std::string& SocialHandlers::DecoyHash() {
  // Made at the first login for an unknown name, so starting the server costs no hashing.
  std::call_once(decoyMade_, [this] { decoyHash_ = HashPassword("a password no account has"); });
  return decoyHash_;
}

void SocialHandlers::Refuse(SocialAnswer& answer, int status, std::string_view code, std::string_view message) {
  SendJson(answer, {{"error", {{"code", code}, {"message", message}}}}, status);
}

// The form under which names are stored and looked up, so "Ann" and "ANN" are one account. Only
// ASCII letters are folded; accented capitals stay distinct. Creation, login and friend lookups
// must share this function, or a name saved by one would not be found by another.
std::string SocialHandlers::NameKey(std::string_view cleanName) {
  std::string key(cleanName);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// Nothing comes back for a name that is empty after cleaning or too long. A name of 30 characters
// is cut to 25, which is over 24, so it is refused and not quietly shortened to a different name.
std::optional<std::string> SocialHandlers::AccountName(std::string_view raw) {
  // One character over the limit is kept, so a name that was cut is told from one that fits.
  std::string name = CleanPlayerText(raw, kMaxAccountNameCharacters + 1);
  if (name.empty() || CharacterCount(name) > kMaxAccountNameCharacters) return std::nullopt;
  return name;
}

// The date is in UTC: second 86399 still gives 1970-01-01 and second 86400 gives 1970-01-02. It
// follows Now(), so a clock set in the options moves it too.
std::string SocialHandlers::Today() const {
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{Now()}});
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

int64_t SocialHandlers::NextStamp() {
  // Microseconds, strictly rising, so equal scores rank by who posted first.
  const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // If another thread stores a stamp first, the exchange fails and reloads last, and the next
  // round goes above it. With a last stamp of 1005 and a clock at 1000 the result is 1006, so
  // stamps rise even when the clock steps back.
  int64_t last = lastStamp_.load();
  int64_t next = 0;
  do {
    next = std::max(now, last + 1);
  } while (!lastStamp_.compare_exchange_weak(last, next));
  return next;
}

// The store is asked by the token's hash and never sees the token itself. A token whose account
// cannot be found gets the same 401 as an unknown one.
std::optional<Account> SocialHandlers::Holder(const SocialRequest& request, SocialAnswer& answer) {
  const auto token = BearerToken(request.authorization);
  if (token) {
    if (const auto user = store_.TokenUser(TokenHash(*token), Now())) {
      if (auto account = store_.FindAccount(*user)) return account;
    }
  }
  Refuse(answer, 401, "token", "missing, unknown or expired access token");
  return std::nullopt;
}

void SocialHandlers::IssueToken(const Account& account, int status, SocialAnswer& answer) {
  const std::string token = NewToken();
  const int64_t now = Now();
  const int64_t expires = now + int64_t{options_.tokenDays} * kSecondsPerDay;
  // Only the hash is stored, so this answer is the one place the client can get the token from.
  // Storing comes first: if it throws, no token is handed out that the server does not know.
  store_.AddToken(TokenHash(token), account.id, expires, now);
  SendJson(answer, {{"id", IdText(account.id)}, {"name", account.name}, {"token", token}, {"expires", expires}},
           status);
}

void SocialHandlers::CreateAccount(const SocialRequest& request, SocialAnswer& answer) {
  const FormFields form = FormFields::Parse(request.body);
  const auto name = AccountName(form.Get("name"));
  if (!name) return Refuse(answer, 400, "bad_name", "a name is 1 to 24 characters");
  const std::string_view password = form.Get("password");
  if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes)
    return Refuse(answer, 400, "bad_password", "a password is 8 to 128 bytes");
  const std::string key = NameKey(*name);
  // This early lookup spares the costly hash for a name already in use. It does not reserve the
  // name; the result of store_.CreateAccount below decides.
  if (store_.FindAccountByName(key)) return Refuse(answer, 409, "name_taken", "that name is taken");
  Account account;
  account.name = *name;
  account.passwordHash = HashPassword(password);
  for (int attempt = 0; attempt < kIdAttempts; ++attempt) {
    account.id = NewRandomId();
    // The default avatar is derived from the id, so it has to be worked out again for each new id.
    account.avatar = DefaultAvatarFor(account.id);
    if (store_.CreateAccount(account, key)) return IssueToken(account, 201, answer);
    // Refused: the name was taken meanwhile, or (very rarely) the random id was.
    if (store_.FindAccountByName(key)) return Refuse(answer, 409, "name_taken", "that name is taken");
  }
  throw std::runtime_error("no free account id");
}

void SocialHandlers::Login(const SocialRequest& request, SocialAnswer& answer) {
  const FormFields form = FormFields::Parse(request.body);
  const std::string_view password = form.Get("password");
  const auto name = AccountName(form.Get("name"));
  const std::string key = name ? NameKey(*name) : std::string{};
  // Checked before any password work, so a blocked name costs neither a lookup nor a hash.
  if (name && failures_.Blocked(key, Now()))
    return Refuse(answer, 429, "slow_down", "too many failed logins for this name; wait a minute");
  // A password outside the allowed length skips lookup and hash whether or not the name exists,
  // but still counts as a failure when the name is well formed.
  const bool plausible = name && password.size() >= kMinPasswordBytes && password.size() <= kMaxPasswordBytes;
  const auto account = plausible ? store_.FindAccountByName(key) : std::nullopt;
  // An unknown name costs the same check as a known one, so the answer's time tells nothing.
  const bool verified = plausible && VerifyPassword(account ? account->passwordHash : DecoyHash(), password);
  // Both tests are needed: the decoy's own password would verify with no account behind it.
  if (!account || !verified) {
    if (name) failures_.Failed(key, Now());
    return Refuse(answer, 401, "wrong_login", "unknown name or wrong password");
  }
  failures_.Succeeded(key);
  IssueToken(*account, 200, answer);
}

void SocialHandlers::Logout(const SocialRequest& request, SocialAnswer& answer) {
  if (!Holder(request, answer)) return;
  // Holder succeeded, so the header surely holds a token and the dereference is valid. Just the
  // token sent with this request is revoked.
  store_.RevokeToken(TokenHash(*BearerToken(request.authorization)));
  Succeeded(answer);
}

void SocialHandlers::Me(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  SendJson(answer, {{"id", IdText(me->id)}, {"name", me->name}, {"first_name", FirstWord(me->name)}});
}

void SocialHandlers::SendPicture(const Account& account, SocialAnswer& answer) {
  std::optional<std::string> upload;
  // Avatar 0 stands for an uploaded picture. If the store has none for the account, the body falls
  // back to the default avatar for its id.
  if (account.avatar == 0) upload = store_.UploadedPicture(account.id);
  answer.status = 200;
  answer.contentType = kPngType;
  answer.body = upload ? std::move(*upload) : BuiltInAvatar(account.avatar ? account.avatar : DefaultAvatarFor(account.id));
}

void SocialHandlers::MyPicture(const SocialRequest& request, SocialAnswer& answer) {
  if (const auto me = Holder(request, answer)) SendPicture(*me, answer);
}

void SocialHandlers::SetMyPicture(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  const std::string type = MediaType(request.contentType);
  if (type == "image/png" || type == "image/jpeg") {
    // The size is checked before the picture is decoded.
    if (request.body.size() > kMaxUploadBytes) return Refuse(answer, 413, "too_large", "a picture is at most 256 KiB");
    std::string problem;
    const auto png = ReencodeUpload(request.body, type == "image/png" ? UploadType::png : UploadType::jpeg, problem);
    if (!png) return Refuse(answer, 400, "bad_picture", problem);
    // What is stored is the re-encoded PNG, also for a JPEG upload; SendPicture relies on this
    // when it labels each picture as PNG.
    store_.SetUploadedPicture(me->id, *png);
  } else if (type.empty() || type == "application/x-www-form-urlencoded") {
    const FormFields form = FormFields::Parse(request.body);
    const auto avatar = ParseId(form.Get("avatar"));
    // Id 0 must not pass, because an account with avatar 0 is taken to have an upload. The upper
    // bound also keeps the cast to int below exact.
    if (!avatar || *avatar < 1 || *avatar > kBuiltInAvatars)
      return Refuse(answer, 400, "bad_picture", "no built-in avatar has that id");
    store_.SetBuiltInPicture(me->id, static_cast<int>(*avatar));
  } else {
    return Refuse(answer, 400, "bad_picture", "a picture is image/png or image/jpeg");
  }
  SendJson(answer, {{"success", true}, {"picture", "/graph/" + IdText(me->id) + "/picture"}});
}

void SocialHandlers::Avatars(const SocialRequest&, SocialAnswer& answer) {
  Json data = Json::array();
  for (int i = 1; i <= kBuiltInAvatars; ++i) data.push_back({{"id", std::to_string(i)}});
  SendJson(answer, {{"data", data}});
}

void SocialHandlers::AvatarPicture(const SocialRequest& request, SocialAnswer& answer) {
  const auto avatar = ParseId(request.pathId);
  // The range is checked on the parsed id before the cast, so a huge number cannot shrink into a
  // valid avatar.
  if (!avatar || *avatar < 1 || *avatar > kBuiltInAvatars) return Refuse(answer, 404, "not_found", "no such avatar");
  answer.status = 200;
  answer.contentType = kPngType;
  answer.body = BuiltInAvatar(static_cast<int>(*avatar));
}

void SocialHandlers::UserPicture(const SocialRequest& request, SocialAnswer& answer) {
  const auto id = ParseId(request.pathId);
  const auto account = id ? store_.FindAccount(*id) : std::nullopt;
  if (!account) return Refuse(answer, 404, "not_found", "no such player");
  SendPicture(*account, answer);
}

void SocialHandlers::UserScores(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  const auto id = ParseId(request.pathId);
  // One's own id passes without a friendship lookup. A malformed id and a player who is not a
  // friend get the same 403.
  if (!id || (*id != me->id && store_.Friendship(me->id, *id) != FriendState::friends))
    return Refuse(answer, 403, "forbidden", "only your own or a friend's scores");
  std::vector<SocialScore> scores;
  // A player with no score yet gets an empty data list, not an error.
  if (auto entry = store_.AppScore(*id)) scores.push_back(std::move(*entry));
  SendJson(answer, ScoresJson(scores));
}

void SocialHandlers::AppScores(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  SendJson(answer, ScoresJson(store_.AppScores(me->id, kMaxSocialBoardRows)));
}

void SocialHandlers::PostScore(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  // The parsed form is a temporary that lives until the end of this statement; ScoreValue returns
  // a number, so nothing points into it afterwards.
  const auto score = ScoreValue(FormFields::Parse(request.body).Get("score"));
  if (!score) return Refuse(answer, 400, "bad_score", "a score is decimal digits, 0 to 2^53");
  store_.SetAppScore(me->id, *score, NextStamp());
  Succeeded(answer);
}

void SocialHandlers::RequestFriend(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  const auto name = AccountName(FormFields::Parse(request.body).Get("name"));
  const auto other = name ? store_.FindAccountByName(NameKey(*name)) : std::nullopt;
  if (!other) return Refuse(answer, 404, "not_found", "no player has that name");
  if (other->id == me->id) return Refuse(answer, 400, "self", "you cannot befriend yourself");
  const FriendState state = store_.RequestFriend(me->id, other->id);
  // Any state other than friends is reported as "requested".
  SendJson(answer, {{"status", state == FriendState::friends ? "friends" : "requested"}});
}

void SocialHandlers::Friends(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  Json data = Json::array();
  // Pending requests are listed beside friends, and the status tells them apart.
  for (const FriendEntry& entry : store_.Friends(me->id)) {
    data.push_back({{"id", IdText(entry.id)}, {"name", entry.name}, {"status", FriendStatus(entry.state)}});
  }
  SendJson(answer, {{"data", data}});
}

void SocialHandlers::AcceptFriend(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  const auto other = ParseId(FormFields::Parse(request.body).Get("id"));
  // Accepting again (an answer lost on the way) finds the two already friends: the same answer.
  if (other && (store_.AcceptFriend(me->id, *other) || store_.Friendship(me->id, *other) == FriendState::friends))
    return SendJson(answer, {{"status", "friends"}});
  Refuse(answer, 404, "not_found", "no friend request from that player");
}

void SocialHandlers::Share(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  const FormFields form = FormFields::Parse(request.body);
  ShareRecord share;
  share.id = NewRandomId();
  share.from = me->id;
  share.day = Today();
  share.link = CleanPlayerText(form.Get("link"), kMaxRecordedTextCharacters);
  share.title = CleanPlayerText(form.Get("title"), kMaxRecordedTextCharacters);
  share.description = CleanPlayerText(form.Get("description"), kMaxRecordedTextCharacters);
  store_.RecordShare(share);
  SendJson(answer, {{"id", IdText(share.id)}});
}

void SocialHandlers::AppRequest(const SocialRequest& request, SocialAnswer& answer) {
  const auto me = Holder(request, answer);
  if (!me) return;
  const FormFields form = FormFields::Parse(request.body);
  AppRequestRecord record;
  record.id = NewRandomId();
  record.from = me->id;
  record.day = Today();
  record.message = CleanPlayerText(form.Get("message"), kMaxRecordedTextCharacters);
  record.title = CleanPlayerText(form.Get("title"), kMaxRecordedTextCharacters);
  std::set<uint64_t> seen;
  std::string toText;
  std::string_view names = form.Get("to");
  // Like the invitation dialog, at most 100 names are taken; unknown ones, oneself and repeats are skipped.
  for (size_t taken = 0; !names.empty() && taken < kMaxInvited; ++taken) {
    // For "Ann,,Bob,ann" the pieces are Ann, an empty one, Bob and ann. The empty one is no name
    // and ann has the key of Ann, so two ids are kept, yet all four pieces count towards the
    // limit.
    const size_t comma = names.find(',');
    const std::string_view piece = names.substr(0, comma);
    // npos + 1 wraps to 0, so without this test the last name would be read again until the limit
    // is reached.
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
    const auto name = AccountName(piece);
    const auto other = name ? store_.FindAccountByName(NameKey(*name)) : std::nullopt;
    // The order matters: other must exist before its id is read, and the insert comes last so that
    // only real recipients enter seen.
    if (!other || other->id == me->id || !seen.insert(other->id).second) continue;
    record.to.push_back(other->id);
    if (!toText.empty()) toText += ',';
    toText += IdText(other->id);
  }
  // A request is recorded and answered even when no name was usable; "to" is then empty.
  store_.RecordAppRequest(record);
  SendJson(answer, {{"request", IdText(record.id)}, {"to", toText}});
}

}  // namespace plimbury_score
