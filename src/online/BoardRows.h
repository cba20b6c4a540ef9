#pragma once
// The score server's board text: one row per line feed, three ";"-separated fields (name, avatar
// address or "Null", score), best first. Rows that cannot be shown safely are skipped with a log line.
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kBoardLimit = 30;              // rows asked for, and the most kept from an answer
inline constexpr size_t kBoardFieldMaxBytes = 256;  // a longer field marks a broken row

struct BoardRow {
  int rowNumber = 0;      // position of the row in the body, from 0 (empty rows count)
  std::string name;       // field 0
  std::string avatar;     // field 1: a picture address or "Null"
  std::string scoreText;  // field 2 as sent
  long long score = 0;    // field 2 as an integer
};

struct BoardAnswer {
  bool hasBoard = false;  // false: "null", an empty body or a failed request (the caller shows its loading text)
  std::vector<BoardRow> rows;
};

// Splits a board body. "null" and the empty text give no board. A row with other than three
// fields, a field over kBoardFieldMaxBytes or a score that is not a whole number is skipped;
// at most kBoardLimit rows are kept. A trailing "\r" on a row (CRLF bodies) is ignored.
BoardAnswer ParseBoardRows(std::string_view body);

}  // namespace game
