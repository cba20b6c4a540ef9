// The board answer: every kept row is safe to show, and the rows written back in the server's own
// form read back as the same rows.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "online/BoardRows.h"

namespace {

// The round trip below joins fields with ';' and ends each row with '\n', so either one inside a
// field would split it and shift what follows.
bool Clean(const std::string& field) {
  return field.size() <= game::kBoardFieldMaxBytes && field.find(';') == std::string::npos &&
         field.find('\n') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plimbury_fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body = plimbury_fuzz::Text(data, size);
  const game::BoardAnswer answer = game::ParseBoardRows(body);
  FUZZ_CHECK(answer.hasBoard == !(body.empty() || body == "null"));
  FUZZ_CHECK(answer.rows.size() <= static_cast<size_t>(game::kBoardLimit));

  std::string written;
  int previous = -1;
  for (const game::BoardRow& row : answer.rows) {
    // Starting from -1 lets row 0 through, and the strict comparison refuses a repeated number as
    // well as a step back. Gaps are allowed, as in 0, 2, 5.
    FUZZ_CHECK(row.rowNumber > previous);
    previous = row.rowNumber;
    FUZZ_CHECK(Clean(row.name) && Clean(row.avatar) && Clean(row.scoreText));
    written += row.name + ";" + row.avatar + ";" + row.scoreText + "\n";
  }
  // Without rows the written text would be empty, which counts as having no board, so the hasBoard
  // check below could not hold.
  if (answer.rows.empty()) return 0;

  const game::BoardAnswer again = game::ParseBoardRows(written);
  FUZZ_CHECK(again.hasBoard && again.rows.size() == answer.rows.size());
  for (size_t i = 0; i < again.rows.size(); ++i) {
    const game::BoardRow& a = answer.rows[i];
    const game::BoardRow& b = again.rows[i];
    // Only kept rows were written, so the numbers close up: 0, 2, 5 come back as 0, 1, 2.
    FUZZ_CHECK(b.rowNumber == static_cast<int>(i));
    FUZZ_CHECK(a.name == b.name && a.avatar == b.avatar && a.scoreText == b.scoreText && a.score == b.score);
  }
  return 0;
}
