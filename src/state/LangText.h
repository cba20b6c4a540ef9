#pragma once
// One text of the game in each of its eleven languages, in the table's fixed language order.
#include <array>

namespace game {

inline constexpr int kLanguageCount = 11;

// The language order of every text list; the index is Modules::indexLanguage.
enum LanguageIndex : int {
  kLangEnglish = 0,
  kLangRussian,
  kLangFrench,
  kLangGerman,
  kLangSpanish,
  kLangPortuguese,
  kLangArabic,
  kLangJapanese,
  kLangKorean,
  kLangChinese,
  kLangVietnamese
};

class LangText {
 public:
  // Exactly one string per language: a row with a translation missing does not compile.
  constexpr LangText(const char* en, const char* ru, const char* fr, const char* de, const char* es,
                     const char* pt, const char* sa, const char* jp, const char* kr, const char* cn,
                     const char* vn)
      : texts_{en, ru, fr, de, es, pt, sa, jp, kr, cn, vn} {}

  // An index outside the table reads English rather than past the end.
  constexpr const char* operator[](int language) const {
    return language >= 0 && language < kLanguageCount ? texts_[language] : texts_[kLangEnglish];
  }
  constexpr const std::array<const char*, kLanguageCount>& Texts() const { return texts_; }

 private:
  std::array<const char*, kLanguageCount> texts_;
};

}  // namespace game
