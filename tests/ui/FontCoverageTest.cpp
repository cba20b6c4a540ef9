#include "ui/language/FontCoverage.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using CodePoints = std::vector<char32_t>;

TEST(FontCoverageTest, ReportsEachMissingCharacterOnceAndSkipsWhatIsNotDrawn) {
  FontCoverage coverage;
  // Latin face: the Hangul syllables are missing; markup, spaces and line breaks are not drawn.
  EXPECT_EQ(coverage.Uncovered("Noto Sans", "<color=green>가나</color> A\n가 é"), (CodePoints{U'가', U'나'}));
  EXPECT_EQ(coverage.Uncovered("Noto Sans CJK KR", "<color=lime>가나</color>\nTolvy™"), CodePoints{});
  // Only the colour markup is skipped: other angle brackets are text and need glyphs.
  EXPECT_EQ(coverage.Uncovered("Noto Sans Arabic", "<b>"), (CodePoints{U'<', U'b', U'>'}));
}

TEST(FontCoverageTest, LaterFamiliesOfAListDrawWhatTheFirstLacks) {
  FontCoverage coverage;
  EXPECT_EQ(coverage.Uncovered("Noto Sans Arabic", "مرحبا Tolvy™"),
            (CodePoints{U'T', U'o', U'l', U'v', U'y', U'™'}));
  EXPECT_EQ(coverage.Uncovered("Noto Sans Arabic, Noto Sans", "مرحبا Tolvy™"), CodePoints{});
}

TEST(FontCoverageTest, AMissingFamilyCoversNothingInsteadOfFallingBack) {
  FontCoverage coverage;
  EXPECT_FALSE(coverage.HasFamily("Plimbury No Such Face"));
  EXPECT_TRUE(coverage.HasFamily("Noto Sans CJK JP"));
  EXPECT_EQ(coverage.Uncovered("Plimbury No Such Face", "ab"), (CodePoints{U'a', U'b'}));
}

TEST(FontCoverageTest, InvalidUtf8IsReportedAsReplacementCharacter) {
  FontCoverage coverage;
  EXPECT_EQ(coverage.Uncovered("Noto Sans", "a\xff" "b\xc3"), CodePoints{0xFFFD});
  EXPECT_EQ(coverage.Uncovered("Noto Sans", "\xc0\xaf"), CodePoints{0xFFFD});  // overlong '/'
}

}  // namespace
}  // namespace game
