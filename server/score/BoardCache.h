#pragma once
// The scripts' board answers kept in memory as finished text. Each board (world, a country, races,
// and the verified world and countries) is read once at its most rows; an answer for fewer rows is a
// prefix of that text. A post marks a board for another look only when it can change its rows: its
// player is listed there, or now ranks at or above its last row (or the board is not full). The next
// request then reads the store again and builds the text anew only when the rows differ.
// - A country with no player is never kept, so asking for every code cannot fill the memory.
// - At most `capacity` boards are kept; the least recently asked for goes first.
// - A bulk load or a replay's mark (counted by the store) has every board looked at again.
// - When other processes post to the same store, a board is also read again once it is older than
//   `expiry`, since their posts are not seen here.
#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "score/ScoreStore.h"

namespace plimbury_score {

enum class BoardKind : uint8_t { world, country, multiplayer, verifiedWorld, verifiedCountry };

struct BoardCacheStats {
  uint64_t served = 0;    // answers given from memory without reading the store
  uint64_t reads = 0;     // boards read from the store
  uint64_t rebuilds = 0;  // texts built anew because a board's rows changed (or were not kept yet)
  size_t boards = 0;      // boards kept now
};

class BoardCache {
 public:
  using Clock = std::chrono::steady_clock;

  // expiry 0: boards change only through posts made here.
  BoardCache(ScoreStore& store, size_t capacity, std::chrono::milliseconds expiry);

  // The answer for at most limit (1..30) rows: "name;avatar;value\n" lines, or "null". country is
  // used by the country kinds only. Store failures throw.
  void Answer(BoardKind kind, std::string_view country, int limit, std::string& body);
  // After the store took post, with what it answered.
  void Posted(const ScorePost& post, const PostOutcome& outcome);

  BoardCacheStats Stats() const;

 private:
  struct Key {
    BoardKind kind;
    char country[2];
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return static_cast<size_t>(key.kind) * 65536u + static_cast<unsigned char>(key.country[0]) * 256u +
             static_cast<unsigned char>(key.country[1]);
    }
  };
  struct Entry {
    Key key;
    std::vector<BoardRow> rows;
    std::string text;                 // every row; a shorter answer is a prefix
    std::array<uint32_t, 31> ends{};  // ends[n]: the length of the first n rows
    Clock::time_point readAt;
    bool stale = false;
  };
  using Order = std::list<Entry>;  // most recently asked for first

  static Key MakeKey(BoardKind kind, std::string_view country);
  void Read(const Key& key, std::vector<BoardRow>& rows);
  static void Prefix(const Entry& entry, int limit, std::string& body);
  // Whether a board with these rows can look different after the post.
  static bool MayChange(const Entry& entry, const ScorePost& post, const PostOutcome& outcome);
  void MarkIfChanging(const Key& key, const ScorePost& post, const PostOutcome& outcome);
  // A bulk load or a replay's mark changed the store: every board is looked at again.
  void FollowOtherChanges();

  ScoreStore& store_;
  size_t capacity_;
  std::chrono::milliseconds expiry_;
  mutable std::mutex mutex_;
  Order order_;
  std::unordered_map<Key, Order::iterator, KeyHash> index_;
  uint64_t posts_ = 0;  // changes seen, so a read that a change overtook is kept only as stale
  uint64_t otherChanges_ = 0;
  BoardCacheStats stats_;
};

}  // namespace plimbury_score
