#include "score/BoardCache.h"

#include <algorithm>
#include <cstdio>

namespace plimbury_score {

namespace {

constexpr int kRowsKept = 30;

bool IsCountryKind(BoardKind kind) { return kind == BoardKind::country || kind == BoardKind::verifiedCountry; }

void WriteRows(const std::vector<BoardRow>& rows, std::string& text, std::array<uint32_t, 31>& ends) {
  text.clear();
  ends[0] = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    text += rows[i].name;
    text += ';';
    text += rows[i].avatar;
    text += ';';
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(rows[i].value));
    text.append(digits, static_cast<size_t>(length));
    text += '\n';
    ends[i + 1] = static_cast<uint32_t>(text.size());
  }
}

}  // namespace

BoardCache::BoardCache(ScoreStore& store, size_t capacity, std::chrono::milliseconds expiry)
    : store_(store), capacity_(std::max<size_t>(1, capacity)), expiry_(expiry) {}

BoardCache::Key BoardCache::MakeKey(BoardKind kind, std::string_view country) {
  Key key{kind, {0, 0}};
  if (IsCountryKind(kind) && country.size() == 2) {
    key.country[0] = country[0];
    key.country[1] = country[1];
  }
  return key;
}

void BoardCache::Read(const Key& key, std::vector<BoardRow>& rows) {
  const std::string_view country(key.country, 2);
  switch (key.kind) {
    case BoardKind::world: return store_.WorldBoard(kRowsKept, rows);
    case BoardKind::country: return store_.CountryBoard(country, kRowsKept, rows);
    case BoardKind::multiplayer: return store_.MultiplayerBoard(kRowsKept, rows);
    case BoardKind::verifiedWorld: return store_.VerifiedWorldBoard(kRowsKept, rows);
    case BoardKind::verifiedCountry: return store_.VerifiedCountryBoard(country, kRowsKept, rows);
  }
}

void BoardCache::Prefix(const Entry& entry, int limit, std::string& body) {
  if (entry.rows.empty()) {
    body.assign("null");
    return;
  }
  const size_t rows = std::min(entry.rows.size(), static_cast<size_t>(std::clamp(limit, 1, kRowsKept)));
  body.assign(entry.text.data(), entry.ends[rows]);
}

void BoardCache::Answer(BoardKind kind, std::string_view country, int limit, std::string& body) {
  const Key key = MakeKey(kind, country);
  const auto now = Clock::now();
  uint64_t postsBefore = 0;
  {
    std::lock_guard lock(mutex_);
    FollowOtherChanges();
    const auto found = index_.find(key);
    if (found != index_.end()) {
      order_.splice(order_.begin(), order_, found->second);
      const Entry& entry = *found->second;
      if (!entry.stale && (expiry_.count() == 0 || now - entry.readAt < expiry_)) {
        ++stats_.served;
        return Prefix(entry, limit, body);
      }
    }
    postsBefore = posts_;
  }

  // The store is read outside the lock; kept per thread so a busy server reads without allocating.
  thread_local std::vector<BoardRow> rows;
  thread_local std::string text;
  thread_local std::array<uint32_t, 31> ends;
  Read(key, rows);
  WriteRows(rows, text, ends);

  std::lock_guard lock(mutex_);
  ++stats_.reads;
  auto found = index_.find(key);
  if (rows.empty() && IsCountryKind(kind)) {
    // No player there: the one shared answer, never a board of its own.
    if (found != index_.end()) {
      order_.erase(found->second);
      index_.erase(found);
    }
    body.assign("null");
    return;
  }
  if (found == index_.end()) {
    order_.emplace_front();
    order_.front().key = key;
    found = index_.emplace(key, order_.begin()).first;
    while (order_.size() > capacity_) {
      index_.erase(order_.back().key);
      order_.pop_back();
    }
  }
  Entry& entry = *found->second;
  if (entry.text != text || entry.rows.size() != rows.size() || entry.readAt == Clock::time_point{}) {
    ++stats_.rebuilds;
    entry.text.swap(text);
    entry.ends = ends;
  }
  entry.rows.swap(rows);
  entry.readAt = now;
  // A post that landed while the store was read may be missing from it: look again next time.
  entry.stale = posts_ != postsBefore;
  Prefix(entry, limit, body);
}

bool BoardCache::MayChange(const Entry& entry, const ScorePost& post, const PostOutcome& outcome) {
  const BoardKind kind = entry.key.kind;
  const bool races = kind == BoardKind::multiplayer;
  const bool verified = kind == BoardKind::verifiedWorld || kind == BoardKind::verifiedCountry;
  const bool inCountry = !IsCountryKind(kind) || std::string_view(entry.key.country, 2) == post.country;
  const int64_t value = races ? outcome.wins : outcome.score;
  const auto listed = std::find_if(entry.rows.begin(), entry.rows.end(),
                                   [&](const BoardRow& row) { return row.idUser == post.idUser; });
  if (listed != entry.rows.end()) {
    // Listed: the row shows the new name, picture and number, or leaves with the country; a higher
    // score also clears the replay's mark.
    return listed->name != post.name || listed->avatar != post.avatar || listed->value != value || !inCountry;
  }
  // A post never adds a verified score, and a race board lists only players who raced.
  if (verified || !inCountry || (races && !outcome.raced)) return false;
  // Equal numbers rank by when they were reached, which the rows do not carry: look again.
  return entry.rows.size() < static_cast<size_t>(kRowsKept) || value >= entry.rows.back().value;
}

void BoardCache::MarkIfChanging(const Key& key, const ScorePost& post, const PostOutcome& outcome) {
  const auto found = index_.find(key);
  if (found == index_.end()) return;
  Entry& entry = *found->second;
  if (!entry.stale && MayChange(entry, post, outcome)) entry.stale = true;
}

void BoardCache::Posted(const ScorePost& post, const PostOutcome& outcome) {
  std::lock_guard lock(mutex_);
  ++posts_;
  for (const BoardKind kind : {BoardKind::world, BoardKind::multiplayer, BoardKind::verifiedWorld})
    MarkIfChanging(MakeKey(kind, {}), post, outcome);
  // The player may leave the boards of the country they had, and join those of the one posted.
  for (const std::string* country : {&post.country, &outcome.previousCountry}) {
    if (country == &outcome.previousCountry && *country == post.country) break;
    MarkIfChanging(MakeKey(BoardKind::country, *country), post, outcome);
    MarkIfChanging(MakeKey(BoardKind::verifiedCountry, *country), post, outcome);
  }
}

void BoardCache::FollowOtherChanges() {
  const uint64_t changes = store_.OtherChanges();
  if (changes == otherChanges_) return;
  otherChanges_ = changes;
  ++posts_;
  for (Entry& entry : order_) entry.stale = true;
}

BoardCacheStats BoardCache::Stats() const {
  std::lock_guard lock(mutex_);
  BoardCacheStats stats = stats_;
  stats.boards = index_.size();
  return stats;
}

}  // namespace plimbury_score
