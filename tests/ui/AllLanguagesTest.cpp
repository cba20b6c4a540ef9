// Checks over the whole localisation table: what a translation must keep from the English text,
// and that every text can be drawn by its language's fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/Utf8.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/language/FontCoverage.h"

namespace game {
namespace {

using CString = const char*;
// A row takes exactly eleven texts: this one passes eleven, and the next assertion shows that ten
// are refused at compile time.
static_assert(std::is_constructible_v<LangText, CString, CString, CString, CString, CString, CString, CString,
                                      CString, CString, CString, CString>);
static_assert(!std::is_constructible_v<LangText, CString, CString, CString, CString, CString, CString,
                                       CString, CString, CString, CString>,
              "a row with a language missing must not compile");
// Without this a row could be declared with no texts at all and slip past the two checks above.
static_assert(!std::is_default_constructible_v<LangText>);

// Built on first use and kept until the process ends, so the tests share one table and may hold
// references into it.
const std::vector<LangRow>& Rows() {
  static const std::vector<LangRow> rows = AllLanguages::AllRows();
  return rows;
}

// Gives the key, the language's short code and the text in quotes. The text must not be null,
// since it is appended to a string.
std::string Where(const LangRow& row, int language) {
  return row.key + " in " + AllLanguages::listLangShort[language] + ": \"" + row.texts[language] + "\"";
}

// The colour tags of a text in order, or an "unbalanced" marker when they do not nest.
std::vector<std::string> ColorTags(std::string_view text, bool& balanced) {
  // Only opening tags are collected, and they are sorted at the end, so a translation that puts
  // its coloured words in another order still compares equal. Nesting is reported through the
  // flag.
  std::vector<std::string> opened;
  int depth = 0;
  balanced = true;
  // Walks from one '<' to the next. For "<color=green>300</color>" the depth goes to 1 and back to
  // 0, and the list holds "<color=green>".
  for (size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with("</color>")) {
      // The flag is not set back, so "</color><color=red>" counts as unbalanced although its depth
      // ends at 0.
      if (--depth < 0) balanced = false;
    } else if (rest.starts_with("<color=")) {
      const size_t end = rest.find('>');
      // A tag that is never closed by '>' has no end to cut at, so the scan stops and keeps the
      // tags found so far.
      if (end == std::string_view::npos) {
        balanced = false;
        break;
      }
      // The whole tag is kept, colour included, so a green word turned red in a translation shows
      // up as a difference.
      opened.emplace_back(rest.substr(0, end + 1));
      ++depth;
    } else {
      balanced = false;  // no other markup is rendered; a stray '<' is a typo
    }
  }
  if (depth != 0) balanced = false;
  std::sort(opened.begin(), opened.end());
  return opened;
}

// Collects runs of ASCII digits as text. "1,000" gives "1" and "000", and so does "1.000", so
// languages may differ in their separator. Order is ignored, but a figure used twice must appear
// twice.
std::multiset<std::string> Figures(std::string_view text) {
  std::multiset<std::string> figures;
  std::string run;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      run += c;
    } else if (!run.empty()) {
      figures.insert(run);
      run.clear();
    }
  }
  // A run that reaches the end of the text has no following character to close it.
  if (!run.empty()) figures.insert(run);
  return figures;
}

TEST(AllLanguagesTest, EveryKeyIsListedOnceWithElevenTexts) {
  std::set<std::string> keys;
  for (const LangRow& row : Rows()) {
    // insert reports false for a key that is already there, which is how a duplicate is caught.
    EXPECT_TRUE(keys.insert(row.key).second) << row.key << " listed twice";
    for (int i = 0; i < kLanguageCount; ++i) {
      // Fatal, because the next line measures the text and Where would append it.
      ASSERT_NE(row.texts[i], nullptr) << row.key;
      EXPECT_GT(std::string_view(row.texts[i]).size(), 0u) << Where(row, i);
    }
  }
  // 150 text keys, 27 of the account, friends and invitation boxes, 5 pad hints and 19 texts of the
  // controls page, plus 7 character, 10 board and 2 x 5 prize descriptions.
  EXPECT_EQ(keys.size(), 150u + 27u + 24u + 7u + 10u + 10u);
}

TEST(AllLanguagesTest, TranslationsKeepTagsLineBreaksAndFigures) {
  for (const LangRow& row : Rows()) {
    bool englishBalanced = true;
    // The English text is the reference: its tags, breaks and figures are worked out once per row
    // and compared with each translation.
    const auto englishTags = ColorTags(row.texts[kLangEnglish], englishBalanced);
    EXPECT_TRUE(englishBalanced) << Where(row, kLangEnglish);
    const std::string_view english = row.texts[kLangEnglish];
    const auto englishBreaks = std::count(english.begin(), english.end(), '\n');
    const auto englishFigures = Figures(row.texts[kLangEnglish]);
    for (int i = 1; i < kLanguageCount; ++i) {
      const std::string_view text = row.texts[i];
      bool balanced = true;
      // This call also sets the flag that the next line reads, so the two must stay in this order.
      EXPECT_EQ(ColorTags(text, balanced), englishTags) << Where(row, i);
      EXPECT_TRUE(balanced) << Where(row, i);
      // Only the number of line breaks has to match, not where they fall.
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), englishBreaks) << Where(row, i);
      EXPECT_EQ(Figures(text), englishFigures) << Where(row, i);
    }
  }
}

TEST(AllLanguagesTest, NamesAndPlaceholdersSurviveTranslation) {
  struct Kept {
    std::string key;
    std::string_view piece;
  };
  // A list of pairs rather than a map, because one key may have several pieces to keep, as
  // menuNoteShare has.
  std::vector<Kept> kept = {
      {"playBonusContent", "Outspace SL"},   {"menuNoteShare", "Stela"},      {"menuNoteShare", "Facebook"},
      {"heroInfoHero[4]", "Runubis"},        {"heroInfoHero[6]", "Kiki"},     {"menuHero", "Tolvy™"},
      {"heroInfoHoverboard[0]", "Tourister 2000"}, {"heroInfoHoverboard[7]", "Gold Wings of Horus"},
      {"heroInfoHoverboard[9]", "Turbo GX Sport"}, {"shopDetailHeadstart", "HOVERBIKE"},
  };
  for (const LangRow& row : Rows()) {
    for (const Kept& k : kept) {
      if (row.key != k.key) continue;
      for (int i = 0; i < kLanguageCount; ++i) {
        if (k.key == "shopDetailHeadstart" && i == kLangVietnamese) continue;  // names translated there
        // An exact search of the bytes, so a change of case or accent inside a name counts as
        // losing it.
        EXPECT_NE(std::string_view(row.texts[i]).find(k.piece), std::string_view::npos) << Where(row, i);
      }
    }
  }
  // The race result replaces the one "?" with the number of wins.
  for (int i = 0; i < kLanguageCount; ++i) {
    const std::string_view text = AllLanguages::playWinXTimes[i];
    // Counts the ASCII '?' alone. The full-width and Arabic question marks are other characters in
    // UTF-8 and do not add to it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '?'), 1) << text;
  }
}

// Compares each apply caption with the cancel captions of all languages, 11 x 11 = 121 pairs, by
// their text and not by pointer.
TEST(AllLanguagesTest, NoApplyCaptionReadsLikeACancelCaption) {
  for (int i = 0; i < kLanguageCount; ++i) {
    for (int j = 0; j < kLanguageCount; ++j) {
      EXPECT_STRNE(AllLanguages::menuApply[i], AllLanguages::menuCancel[j]) << i << " / " << j;
    }
  }
}

// Catches a translation put in another language's slot: a text that is not plain ASCII and not
// the English one (names such as "Tolvy™") must be written in its language's script.
TEST(AllLanguagesTest, EachSlotIsInItsOwnScript) {
  auto inRange = [](char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; };
  // Hiragana and katakana are neighbouring blocks, so one range covers both.
  auto isKana = [&](char32_t c) { return inRange(c, 0x3040, 0x30FF); };
  // Han characters are shared by Japanese and Chinese, so this range alone cannot tell the two
  // apart.
  auto isHan = [&](char32_t c) { return inRange(c, 0x4E00, 0x9FFF); };
  auto isHangul = [&](char32_t c) { return inRange(c, 0xAC00, 0xD7AF); };
  auto isCyrillic = [&](char32_t c) { return inRange(c, 0x0400, 0x04FF); };
  auto isArabic = [&](char32_t c) { return inRange(c, 0x0600, 0x06FF); };
  for (const LangRow& row : Rows()) {
    for (int i = 1; i < kLanguageCount; ++i) {
      if (std::string_view(row.texts[i]) == row.texts[kLangEnglish]) continue;
      std::u32string text;
      // Decoded first because the ranges are code points, while a letter of these scripts takes
      // several bytes in UTF-8.
      engine::text::DecodeUtf8(row.texts[i], text);
      // A plain ASCII text gives no evidence of its script, so it is passed over even when it
      // differs from the English one.
      if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x80; })) continue;
      // One matching letter is enough, which leaves room for Latin names inside a translated
      // sentence.
      const auto any = [&text](auto test) { return std::any_of(text.begin(), text.end(), test); };
      switch (i) {
        case kLangRussian: EXPECT_TRUE(any(isCyrillic)) << Where(row, i); break;
        case kLangArabic: EXPECT_TRUE(any(isArabic)) << Where(row, i); break;
        // Either script will do, since a short Japanese caption may be written in kanji alone.
        case kLangJapanese: EXPECT_TRUE(any(isKana) || any(isHan)) << Where(row, i); break;
        case kLangKorean: EXPECT_TRUE(any(isHangul)) << Where(row, i); break;
        case kLangChinese:
          EXPECT_TRUE(any(isHan)) << Where(row, i);
          // Han alone would also let a Japanese text through, so kana and Hangul are ruled out as
          // well.
          EXPECT_FALSE(any(isKana) || any(isHangul)) << Where(row, i);
          break;
        // Takes each language not named above, so a new one with its own script needs its own
        // case. Accented letters pass, as Vietnamese needs.
        default:  // Latin languages: no CJK, Cyrillic or Arabic letters
          EXPECT_FALSE(any(isCyrillic) || any(isArabic) || any(isKana) || any(isHan) || any(isHangul))
              << Where(row, i);
      }
    }
  }
}

TEST(AllLanguagesTest, ComposedRowsUseTheTitleAndTheInviteFigure) {
  EXPECT_STREQ(AllLanguages::menuInforDetail[kLangFrench], "Plimbury is a fun, addicting, endless running game.");
  EXPECT_STREQ(AllLanguages::menuInforEnd[kLangVietnamese], "diem, trong tro choi Plimbury, con ban thi sao?");
  EXPECT_STREQ(AllLanguages::notifiTitle[kLangJapanese], "Plimbury");
  EXPECT_STREQ(AllLanguages::shopHoverboard[kLangVietnamese], "VÁN BAY");
  // Here the first index picks the item and the second the language.
  EXPECT_STREQ(AllLanguages::otherNameItemBonus[2][kLangKorean], "HOVERBOARD");

  // The figure is taken once; a later change of the reward leaves the text as it was.
  ASSERT_EQ(Modules::coinBonusInvite, 300);
  // Read before the reward changes, and copied into a string so that the later comparison is of
  // contents.
  const std::string english = AllLanguages::menuNoteInvite[kLangEnglish];
  EXPECT_EQ(english,
            "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends "
            "you invite, the more coins you will get.");
  Modules::coinBonusInvite = 999;
  EXPECT_EQ(AllLanguages::menuNoteInvite[kLangEnglish], english);
  // This test first reads the Korean text after the change to 999, and it still has to say 300:
  // the figure is not fetched anew for each language.
  EXPECT_NE(std::string_view(AllLanguages::menuNoteInvite[kLangKorean]).find("300"), std::string_view::npos);
  // The reward is shared state, so it is put back for the tests that follow and for the assertion
  // above when this test is repeated.
  Modules::coinBonusInvite = 300;
}

TEST(AllLanguagesTest, AnIndexOutsideTheTableReadsEnglish) {
  // The indices tried are the nearest ones outside the valid range of 0 to 10: one below it and,
  // in the next lines, one past its end.
  EXPECT_STREQ(AllLanguages::menuPlay[-1], "PLAY");
  EXPECT_STREQ(AllLanguages::menuPlay[kLanguageCount], "PLAY");
  EXPECT_STREQ(AllLanguages::menuNoteInvite[kLanguageCount], AllLanguages::menuNoteInvite[kLangEnglish]);
}

// At least four digits per code point and more when needed: 0x41 gives "U+0041 " and 0x1F600 gives
// "U+1F600 ". The trailing space parts the entries and also leads into the "in" of the caller's
// message.
std::string Hex(const std::vector<char32_t>& codePoints) {
  std::string out;
  // The longest entry is "U+", eight hex digits, a space and the terminator, 12 characters in all.
  char buffer[16];
  for (char32_t c : codePoints) {
    std::snprintf(buffer, sizeof buffer, "U+%04X ", static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

TEST(AllLanguagesTest, EveryTextIsDrawnByBothFontsOfItsLanguage) {
  // One object serves the whole test, which asks it about 228 rows x 11 languages x 2 fonts, 5016
  // lookups.
  FontCoverage coverage;
  for (const LangRow& row : Rows()) {
    for (int i = 0; i < kLanguageCount; ++i) {
      for (const char* font : {AllLanguages::listFontLangA[i], AllLanguages::listFontLangB[i]}) {
        // The two fonts are asked separately, so a character that only one of them has is still
        // reported, together with the font that lacks it.
        const auto missing = coverage.Uncovered(font, row.texts[i]);
        EXPECT_TRUE(missing.empty()) << Where(row, i) << " lacks " << Hex(missing) << "in " << font;
      }
    }
  }
}

TEST(AllLanguagesTest, TheLanguageListIsDrawnInEachLanguagesOwnFont) {
  FontCoverage coverage;
  for (int i = 0; i < kLanguageCount; ++i) {
    // Each row of the list writes its language's name in that language's font A; the settings box
    // shows the current code in the current font A.
    EXPECT_TRUE(coverage.Uncovered(AllLanguages::listFontLangA[i], AllLanguages::listLanguage[i]).empty())
        << AllLanguages::listLanguage[i];
    // The code and the font are paired freely, so each font A has to draw the short codes of all
    // eleven languages and not just its own.
    for (int code = 0; code < kLanguageCount; ++code) {
      EXPECT_TRUE(coverage.Uncovered(AllLanguages::listFontLangA[i], AllLanguages::listLangShort[code]).empty());
    }
    // A language in the table must also be marked as supported; none may be switched off.
    EXPECT_TRUE(AllLanguages::listSupport[i]);
  }
}

}  // namespace
}  // namespace game
