#pragma once
// The few words of the web board page in the game's eleven languages, and the choice of one from a
// browser's Accept-Language header.
#include <string_view>

namespace plimbury_score {

struct BoardTexts {
  const char* tag;         // BCP 47, for <html lang>
  bool rightToLeft;
  const char* world;       // the world board's title
  const char* country;     // the country boards' title
  const char* race;        // the race board's title
  const char* countries;   // the heading of the country links
  const char* empty;       // a board with no row yet
  const char* player;      // column heads
  const char* score;
  const char* wins;
  const char* verified;    // the mark on a score a replay confirmed
};

inline constexpr int kBoardLanguageCount = 11;

const BoardTexts& BoardTextsFor(int language);
// The best of the header's languages by its q-values; English when none is ours.
int BoardLanguageFrom(std::string_view acceptLanguage);

}  // namespace plimbury_score
