// The save scrambler with the built-in alphabet "Gf-;oW5uZn…" (G is 0, f is 1, - is 2, ; is 3, the
// final "." is 66) and the key stretching it relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/StateSettings.h"
#include "support/GameHarness.h"

namespace game {
namespace {

// Checks a scrambler that adds the alphabet position of each key character to that of the text
// character, modulo the 67 characters of the alphabet. MaHoaVigenere scrambles, GiaiMaVigenere
// reverses it, and ViTriPhanTuKhoa stretches the key to one shift per text character. The alphabet
// and the key are static state that ResetModules loads, so a changed setting counts only after the
// next reset. The fixture resets before each test, which also clears a key set by the test before.
class SaveScramblerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetModules(); }
};

TEST_F(SaveScramblerTest, KnownAnswers) {
  struct Case {
    const char* plain;
    const char* key;
    const char* scrambled;
  } cases[] = {
      {"ff", "f-", "-;"},   // 1+1 -> "-", 1+2 -> ";"
      {".", "f", "G"},      // 66+1 wraps to 0
      {"GGG", "f f", "ffG"},  // the space of the key takes no place: shifts 1, 1, 0
      {"GGGG", "f-", "f-f-"},  // a short key repeats
      {"GG", "f-;", "f-"},     // a long key is cut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveLoadData::MaHoaVigenere(c.plain, c.key), c.scrambled) << c.plain << " / " << c.key;
    // The same row is undone as well, so wrapping has to work downwards too: "G" at 0 less 1 goes
    // back to ".", at 66.
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere(c.scrambled, c.key), c.plain) << c.scrambled << " / " << c.key;
  }
}

TEST_F(SaveScramblerTest, RoundTripsEverySavedForm) {
  const char* values[] = {"0", "100", "-2500", "001;002", "YES", "Play417", "3;1;2024", "a.b,c_d-E;F", "zzzzzzzzzzzz"};
  const char* keys[] = {"ab3De", "Q7rTm2", "x", "0123456789abcdef"};
  for (const char* key : keys)
    for (const char* value : values) {
      std::string scrambled = SaveLoadData::MaHoaVigenere(value, key);
      // The length is kept because all these values consist of alphabet characters; others would
      // be dropped.
      EXPECT_EQ(scrambled.size(), std::string(value).size());
      EXPECT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, key), value) << value << " / " << key;
    }
}

TEST_F(SaveScramblerTest, CharactersOutsideTheAlphabetVanish) {
  // The space is lost for good, so unscrambling cannot bring it back. The key "G" shifts by 0.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b", "G").size(), 2u);
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("", "Q7rTm2"), "");
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("é", "Q7rTm2"), "");
}

TEST_F(SaveScramblerTest, EmptyOrForeignKeyStretchesToZeros) {
  // No division by a zero key length: an empty key leaves every place at 0.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcd", ""), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("abc", ""), "abc");
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abc", "  "), (std::vector<int>{0, 0, 0}));
  // The key acts as if repeated to five characters first and stripped afterwards: "-", ";", space,
  // "-", ";" leaves 2, 3, 2, 3, and the place left over is 0.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("abcde", "-; "), (std::vector<int>{2, 3, 2, 3, 0}));
}

TEST_F(SaveScramblerTest, AlphabetValidation) {
  EXPECT_TRUE(SaveLoadData::IsValidAlphabet(kDefaultSaveAlphabet));
  EXPECT_EQ(SaveLoadData::banKyTu(), kDefaultSaveAlphabet);
  std::string alphabet = kDefaultSaveAlphabet;
  // Each variant breaks one rule: a space, a character twice, no comma, or one character too few.
  std::string withSpace = alphabet;
  withSpace[withSpace.find('_')] = ' ';
  std::string repeated = alphabet;
  repeated[repeated.find('_')] = 'a';
  std::string noComma = alphabet;
  noComma[noComma.find(',')] = '!';
  for (const std::string& bad : {withSpace, repeated, noComma, alphabet.substr(1)})
    EXPECT_FALSE(SaveLoadData::IsValidAlphabet(bad)) << bad;
  // "!" is accepted in place of "_", so the variant without a comma fails for the missing comma
  // and not for the "!".
  std::string otherMark = alphabet;
  otherMark[otherMark.find('_')] = '!';
  EXPECT_TRUE(SaveLoadData::IsValidAlphabet(otherMark));
}

TEST_F(SaveScramblerTest, KeyStartsAsTheBuiltInKey) {
  EXPECT_EQ(SaveLoadData::khoaBiMat(), kDefaultSaveKey);
  SaveLoadData::SetKhoaBiMat("ab3De");
  EXPECT_EQ(SaveLoadData::khoaBiMat(), "ab3De");
  ResetModules();
  EXPECT_EQ(SaveLoadData::khoaBiMat(), kDefaultSaveKey);
}

TEST_F(SaveScramblerTest, AlphabetAndBuiltInKeyComeFromTheSettings) {
  plimbury_test::GameHarness harness(plimbury_test::HarnessOptions{.boot = false});
  std::string reversed(kDefaultSaveAlphabet);
  std::reverse(reversed.begin(), reversed.end());
  harness.Settings().Set(kSettingSaveAlphabet, reversed);
  harness.Settings().Set(kSettingSaveKey, "k3yK3y");
  ResetModules();
  EXPECT_EQ(SaveLoadData::banKyTu(), reversed);
  EXPECT_EQ(SaveLoadData::khoaBiMat(), "k3yK3y");
  // In the reversed order "f" moves from 1 to 65. 65 + 65 = 130, less 67 is 63, and place 63
  // counted from the other end is 3, which is ";".
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("f", "f"), ";") << "positions follow the configured order";

  harness.Settings().Set(kSettingSaveAlphabet, "abc");  // unusable: the built-in alphabet stays
  ResetModules();
  EXPECT_EQ(SaveLoadData::banKyTu(), kDefaultSaveAlphabet);
}

}  // namespace
}  // namespace game
