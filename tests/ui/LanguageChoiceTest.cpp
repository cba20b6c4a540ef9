/*
 * Tests how the start-up language is settled and how that choice affects a player who has no name.
 * Codes and device languages are each turned into an index into the language tables, with -1 for
 * no match. The start-up choice puts these together: a forced code first, then the device while
 * its check is pending, then the saved code, and English when nothing fits. The expected numbers
 * are positions in those tables, so reordering the languages would break these tests.
 */
#include "state/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "state/AllLanguages.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::SystemLanguage;
using plimbury_test::LogCapture;
using plimbury_test::LogLine;

// The whole code has to match, whatever its case: "ENG" does not pass for "EN", and the empty code
// gives -1, not English.
TEST(LanguageChoiceTest, CodesMatchWhateverTheirLetterCase) {
  EXPECT_EQ(LanguageIndexFromCode("EN"), 0);
  EXPECT_EQ(LanguageIndexFromCode("sa"), 6);
  EXPECT_EQ(LanguageIndexFromCode("Vn"), 10);
  EXPECT_EQ(LanguageIndexFromCode(""), -1);
  EXPECT_EQ(LanguageIndexFromCode("ENG"), -1);
  EXPECT_EQ(LanguageIndexFromCode("US"), -1);
}

// Several device languages may share an index: Catalan goes with Spanish, and all three kinds of
// Chinese give 9. English is missing from the map on purpose: it gives -1, so an English device
// counts as no match.
TEST(LanguageChoiceTest, OnlyTheTableLanguagesOfTheDeviceSelectALanguage) {
  const std::map<SystemLanguage, int> selecting = {
      {SystemLanguage::Russian, 1},  {SystemLanguage::French, 2},     {SystemLanguage::German, 3},
      {SystemLanguage::Spanish, 4},  {SystemLanguage::Catalan, 4},    {SystemLanguage::Portuguese, 5},
      {SystemLanguage::Arabic, 6},   {SystemLanguage::Japanese, 7},   {SystemLanguage::Korean, 8},
      {SystemLanguage::Chinese, 9},  {SystemLanguage::ChineseSimplified, 9},
      {SystemLanguage::ChineseTraditional, 9},                        {SystemLanguage::Vietnamese, 10},
  };
  // Walks the values from 0 to Unknown, so a language placed between them and absent from the map
  // must give -1.
  for (int value = 0; value <= static_cast<int>(SystemLanguage::Unknown); ++value) {
    const auto language = static_cast<SystemLanguage>(value);
    const auto found = selecting.find(language);
    EXPECT_EQ(LanguageIndexFromDevice(language), found == selecting.end() ? -1 : found->second)
        << engine::SystemLanguageName(language);
  }
}

// Expected values are the index, the check flag and whether to save. A device match clears the
// flag and asks for a save, so later starts use the saved code. With no match the flag stays 1 and
// the device is asked again. A forced code changes neither: "jp" gives 7 with the flag still 1.
TEST(LanguageChoiceTest, StartUpChoice) {
  struct Case {
    const char* what;
    StartLanguageInput input;
    StartLanguage expected;
  };
  const std::vector<Case> cases = {
      {"English device, first start: English, the device is asked again next time",
       {SystemLanguage::English, 1, "", 0, ""}, {0, 1, false}},
      {"English device after choosing French: the saved code",
       {SystemLanguage::English, 1, "FR", 0, ""}, {2, 1, false}},
      {"French device, first start: French, decided for good",
       {SystemLanguage::French, 1, "", 0, ""}, {2, 0, true}},
      {"French device after the player chose English: English stays",
       {SystemLanguage::French, 0, "EN", 2, ""}, {0, 0, false}},
      {"a device language that changed after the first match is not asked",
       {SystemLanguage::Japanese, 0, "FR", 0, ""}, {2, 0, false}},
      {"Catalan device", {SystemLanguage::Catalan, 1, "", 0, ""}, {4, 0, true}},
      {"Traditional Chinese device", {SystemLanguage::ChineseTraditional, 1, "", 0, ""}, {9, 0, true}},
      {"no match and nothing saved: English", {SystemLanguage::Unknown, 1, "", 5, ""}, {0, 1, false}},
      {"a saved code outside the table: English", {SystemLanguage::Thai, 1, "XX", 5, ""}, {0, 1, false}},
      {"a forced code beats the device, saves nothing, leaves the check pending",
       {SystemLanguage::French, 1, "DE", 0, "jp"}, {7, 1, false}},
      {"a forced code beats the saved choice", {SystemLanguage::English, 0, "FR", 0, "KR"}, {8, 0, false}},
      {"an unknown forced code is ignored", {SystemLanguage::French, 1, "", 0, "ZZ"}, {2, 0, true}},
  };
  for (const Case& c : cases) {
    const StartLanguage got = ChooseStartLanguage(c.input);
    EXPECT_EQ(got.indexLanguage, c.expected.indexLanguage) << c.what;
    EXPECT_EQ(got.autoCheckLang, c.expected.autoCheckLang) << c.what;
    EXPECT_EQ(got.saveChoice, c.expected.saveChoice) << c.what;
  }
}

// The English device matches nothing, so both bad codes are reached. The order of the lines shows
// that the forced code is tried before the saved one.
TEST(LanguageChoiceTest, BadCodesAreLogged) {
  LogCapture log;
  ChooseStartLanguage({SystemLanguage::English, 1, "XX", 0, "ZZ"});
  const std::vector<LogLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text.find("ZZ"), std::string::npos);
  EXPECT_NE(lines[1].text.find("XX"), std::string::npos);
}

// The name "Null" stands for no name and is the one replaced. Once the no-name word has been
// filled in it counts as a real name, so a later change of language does not translate it.
TEST(LanguageChoiceTest, APlayerWithoutNameGetsTheNoNameWordOfTheChosenLanguage) {
  EXPECT_EQ(PlayerNameAfterLanguage("Null", kLangFrench), AllLanguages::topNoName[kLangFrench]);
  EXPECT_EQ(PlayerNameAfterLanguage("Null", kLangEnglish), "No name");
  // A name already given, the no-name word of another language included, is kept.
  EXPECT_EQ(PlayerNameAfterLanguage("No name", kLangJapanese), "No name");
  EXPECT_EQ(PlayerNameAfterLanguage("Mai", kLangKorean), "Mai");
}

}  // namespace
}  // namespace game
