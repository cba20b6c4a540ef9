/*
 * Feeds hand-written answer bodies to ParseBoardRows and checks the rows, their numbers and the
 * log lines that come back. A body holds one row per line, each with a name, an avatar and a score
 * split by semicolons. A row that can't be read is dropped, yet the rows after it keep their
 * numbers, so rowNumber is a place in the answer and not an index into rows. No server is
 * involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/BoardRows.h"
#include "platform/net/NetTestSupport.h"

namespace {

using game::BoardAnswer;
using game::ParseBoardRows;
using plimbury_test::LogCapture;

TEST(BoardRowsTest, SplitsRowsAndFieldsAndNumbersRowsByTheirPlace) {
  BoardAnswer answer = ParseBoardRows("Anna;http://127.0.0.1:1/1/picture?g;1500\nNull;Null;1000\nBo;Null;7\n");
  ASSERT_TRUE(answer.hasBoard);
  ASSERT_EQ(answer.rows.size(), 3u);  // the trailing line feed gives no fourth row
  EXPECT_EQ(answer.rows[0].name, "Anna");
  EXPECT_EQ(answer.rows[0].avatar, "http://127.0.0.1:1/1/picture?g");
  EXPECT_EQ(answer.rows[0].score, 1500);
  EXPECT_EQ(answer.rows[1].name, "Null");
  EXPECT_EQ(answer.rows[2].scoreText, "7");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(answer.rows[i].rowNumber, i);

  // An empty row in the middle is skipped but keeps its place in the numbering; CRLF is read as LF.
  answer = ParseBoardRows("A;Null;3\r\n\r\nB;Null;2\n\nC;Null;1");
  ASSERT_EQ(answer.rows.size(), 3u);
  EXPECT_EQ(answer.rows[0].name, "A");
  // By place: A is 0, the empty row 1, B 2, the second empty row 3 and C 4.
  EXPECT_EQ(answer.rows[1].rowNumber, 2);
  EXPECT_EQ(answer.rows[2].rowNumber, 4);
  EXPECT_EQ(answer.rows[2].score, 1);
}

TEST(BoardRowsTest, NullOrEmptyMeansNoBoard) {
  for (const char* body : {"", "null"}) EXPECT_FALSE(ParseBoardRows(body).hasBoard) << body;
  // Only empty rows: a board with nothing on it.
  BoardAnswer blank = ParseBoardRows("\n\n");
  EXPECT_TRUE(blank.hasBoard);
  EXPECT_TRUE(blank.rows.empty());
}

TEST(BoardRowsTest, BrokenRowsAreSkippedWithALogLine) {
  const std::string longName(300, 'n');
  struct Case {
    std::string row;
    const char* logged;
  } cases[] = {
      {"Anna;Null", "fewer than three fields"},
      {"Anna", "fewer than three fields"},
      {"An;na;Null;12", "more than three fields"},
      {longName + ";Null;12", "longer than 256 bytes"},
      {"Anna;Null;", "not a whole number"},
      {"Anna;Null;12a", "not a whole number"},
      {"Anna;Null;1.5", "not a whole number"},
      {"Anna;Null;99999999999999999999999", "not a whole number"},
  };
  // Each broken row sits between two good ones, which shows that reading goes on after it: "Also"
  // is at index 1 but keeps number 2.
  for (const Case& c : cases) {
    LogCapture log;
    BoardAnswer answer = ParseBoardRows("Good;Null;5\n" + c.row + "\nAlso;Null;4\n");
    ASSERT_EQ(answer.rows.size(), 2u) << c.row;
    EXPECT_EQ(answer.rows[1].name, "Also") << c.row;
    EXPECT_EQ(answer.rows[1].rowNumber, 2) << c.row;
    EXPECT_TRUE(log.Contains(c.logged)) << c.row;
  }
}

TEST(BoardRowsTest, KeepsAtMostTheRowsAskedFor) {
  std::string body;
  for (int i = 0; i < 40; ++i) body += "P" + std::to_string(i) + ";Null;" + std::to_string(100 - i) + "\n";
  LogCapture log;
  BoardAnswer answer = ParseBoardRows(body);
  EXPECT_EQ(answer.rows.size(), static_cast<size_t>(game::kBoardLimit));
  // Rows are kept from the front: P0 to P29 of the forty, with scores from 100 down to 71.
  EXPECT_EQ(answer.rows.back().name, "P29");
  EXPECT_TRUE(log.Contains("more than 30 rows"));
}

}  // namespace
