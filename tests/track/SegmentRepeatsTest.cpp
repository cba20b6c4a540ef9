// The report's repetition figure: a stretch is three designs laid in a row, and it repeats when the
// same three in the same order were laid before in the session; a reset track starts a new chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/RunStats.h"

namespace plimbury_test {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> laid;  // "|" is a reset track
  int stretches, repeats;
};

TEST(SegmentRepeats, CountsStretchesOfThreeAndTheirRepeats) {
  const Case cases[] = {
      {"a loop of three", {"A", "B", "C", "A", "B", "C"}, 4, 1},
      {"the same design thrice and more", {"A", "A", "A", "A"}, 2, 1},
      {"no stretch spans a reset", {"A", "B", "|", "C", "A", "B"}, 1, 0},
      {"a run restarted on the same designs", {"A", "B", "C", "|", "A", "B", "C"}, 2, 1},
      {"the order matters", {"A", "B", "C", "|", "C", "B", "A"}, 2, 0},
  };
  for (const Case& c : cases) {
    game::RunStats stats;
    for (const std::string& code : c.laid)
      if (code == "|") stats.BreakSegments();
      else stats.NoteSegment(code);
    EXPECT_EQ(stats.segmentStretches, c.stretches) << c.name;
    EXPECT_EQ(stats.segmentRepeats, c.repeats) << c.name;
  }
}

}  // namespace
}  // namespace plimbury_test
