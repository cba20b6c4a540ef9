/*
 * Turns semicolon-separated text into checked rows. ParseBoardRows walks the body line by line and
 * tests each row's field count, then its field lengths, then its score. A row that fails is logged
 * and passed over, and the parse goes on. Kept rows copy their text and do not depend on the
 * body's lifetime.
 */
#include "online/BoardRows.h"

#include <charconv>

#include "platform/core/Log.h"

namespace game {
namespace {

bool ParseWholeNumber(std::string_view text, long long& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes no leading space or plus sign and reports overflow, and the end test refuses
  // leftovers: "-12" passes, "+12" and "12a" do not.
  auto [end, error] = std::from_chars(first, last, out);
  return error == std::errc() && end == last;
}

}  // namespace

BoardAnswer ParseBoardRows(std::string_view body) {
  BoardAnswer answer;
  if (body.empty() || body == "null") return answer;
  // A body of nothing but line feeds still counts as a board, one without rows.
  answer.hasBoard = true;
  int rowNumber = 0;
  size_t start = 0;
  // The last row needs no line feed: its end is the body's size, start then becomes size + 1, and
  // the loop stops.
  while (start <= body.size()) {
    size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view row = body.substr(start, end - start);
    // Counted before any row is skipped: with an empty line between two good rows, they get the
    // numbers 0 and 2.
    const int number = rowNumber++;
    start = end + 1;
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    if (row.empty()) continue;
    // Skipped rows do not use up the limit, and empty rows after the last kept one cause no
    // warning.
    if (static_cast<int>(answer.rows.size()) >= kBoardLimit) {
      engine::Log::Warningf("board: more than %d rows; the rest are not shown", kBoardLimit);
      break;
    }

    std::string_view fields[3];
    size_t count = 0;
    size_t fieldStart = 0;
    bool tooMany = false;
    while (true) {
      size_t semicolon = row.find(';', fieldStart);
      std::string_view field = row.substr(fieldStart, semicolon == std::string_view::npos ? row.npos : semicolon - fieldStart);
      // Testing before storing keeps count within the array. "a;b;3;" is refused too, for its
      // empty fourth field.
      if (count == 3) {
        tooMany = true;
        break;
      }
      fields[count++] = field;
      if (semicolon == std::string_view::npos) break;
      fieldStart = semicolon + 1;
    }
    if (count < 3 || tooMany) {
      engine::Log::Warningf("board: row %d has %s three fields; skipped", number, tooMany ? "more than" : "fewer than");
      continue;
    }
    bool tooLong = false;
    for (std::string_view field : fields) tooLong = tooLong || field.size() > kBoardFieldMaxBytes;
    if (tooLong) {
      engine::Log::Warningf("board: row %d has a field longer than %zu bytes; skipped", number, kBoardFieldMaxBytes);
      continue;
    }
    long long score = 0;
    if (!ParseWholeNumber(fields[2], score)) {
      engine::Log::Warningf("board: row %d has a score that is not a whole number; skipped", number);
      continue;
    }
    answer.rows.push_back({number, std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), score});
  }
  return answer;
}

}  // namespace game
