/*
 * Holds the board page's words in eleven languages and picks one from a browser's Accept-Language
 * header. BoardLanguageFrom compares each listed language with kPrimary and returns an index,
 * which BoardTextsFor turns into a row of kTexts. The two tables must therefore keep the same
 * order and length, with English at 0 as the fallback.
 */
#include "score/BoardTexts.h"

#include <array>
#include <cctype>
#include <string>

namespace plimbury_score {

namespace {

// The game's own board titles where it has them; the order is the game's language order.
constexpr std::array<BoardTexts, kBoardLanguageCount> kTexts{{
    {"en", false, "TOP WORLD", "TOP COUNTRY", "MULTIPLAYER", "Countries", "No scores yet", "Player", "Score",
     "Wins", "verified"},
    {"ru", false, "ТОП МИРА", "ТОП СТРАНЫ", "МУЛЬТИПЛЕЕР", "Страны", "Пока нет результатов", "Игрок", "Очки",
     "Победы", "проверено"},
    {"fr", false, "TOP MONDE", "TOP PAYS", "MULTIJOUEUR", "Pays", "Aucun score pour l'instant", "Joueur", "Score",
     "Victoires", "vérifié"},
    {"de", false, "TOP WELT", "TOP LAND", "MEHRSPIELER", "Länder", "Noch keine Punkte", "Spieler", "Punkte",
     "Siege", "geprüft"},
    {"es", false, "TOP MUNDIAL", "TOP PAÍS", "MULTIJUGADOR", "Países", "Aún no hay puntuaciones", "Jugador",
     "Puntos", "Victorias", "verificado"},
    {"pt", false, "TOP MUNDIAL", "TOP PAÍS", "MULTIJOGADOR", "Países", "Ainda sem pontuações", "Jogador",
     "Pontos", "Vitórias", "verificado"},
    {"ar", true, "الأفضل في العالم", "الأفضل في الدولة", "متعدد اللاعبين", "الدول", "لا توجد نتائج بعد", "اللاعب",
     "النقاط", "الانتصارات", "موثّق"},
    {"ja", false, "世界順位", "国内順位", "マルチプレイ", "国", "まだスコアがありません", "プレイヤー", "スコア", "勝利",
     "確認済み"},
    {"ko", false, "세계 순위", "국가 순위", "멀티플레이", "국가", "아직 점수가 없습니다", "플레이어", "점수", "승리",
     "확인됨"},
    {"zh-CN", false, "世界排行", "国家排行", "多人对战", "国家", "暂无成绩", "玩家", "分数", "胜场", "已验证"},
    {"vi", false, "TOP THẾ GIỚI", "TOP QUỐC GIA", "NHIỀU NGƯỜI CHƠI", "Quốc gia", "Chưa có điểm", "Người chơi",
     "Điểm", "Thắng", "đã xác minh"},
}};

// The primary subtag of each language, as browsers send it.
constexpr std::array<std::string_view, kBoardLanguageCount> kPrimary{"en", "ru", "fr", "de", "es", "pt",
                                                                      "ar", "ja", "ko", "zh", "vi"};

// q=0.5 as thousandths; a malformed q counts as 1 so a sloppy header still picks something.
int Quality(std::string_view parameters) {
  // Takes the parameters after a language, such as ";q=0.5", and returns 0 to 1000. There the
  // digit loop leaves 5 with one digit read, and the padding loop multiplies by ten twice to reach
  // 500. Digits past the third are ignored, so 0.1234 gives 123.
  const size_t q = parameters.find("q=");
  if (q == std::string_view::npos) return 1000;
  std::string_view value = parameters.substr(q + 2);
  int whole = 0, thousandths = 0, digits = 0;
  size_t i = 0;
  if (i < value.size() && (value[i] == '0' || value[i] == '1')) whole = value[i++] - '0';
  else return 1000;
  if (i < value.size() && value[i] == '.') {
    ++i;
    while (i < value.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(value[i]))) {
      thousandths = thousandths * 10 + (value[i++] - '0');
      ++digits;
    }
    while (digits++ < 3) thousandths *= 10;
  }
  // Anything starting with 1 is capped, so "q=1.5" also counts as 1000.
  return whole >= 1 ? 1000 : thousandths;
}

}  // namespace

// An index outside the table gives English instead of reading past its end.
const BoardTexts& BoardTextsFor(int language) {
  return kTexts[language >= 0 && language < kBoardLanguageCount ? static_cast<size_t>(language) : 0];
}

// For "fr-CH, fr;q=0.9, en;q=0.8" the first item becomes "fr" at 1000, the later ones do not beat
// it, and the result is 2.
int BoardLanguageFrom(std::string_view header) {
  int best = 0, bestQuality = 0;
  // Headers are short; a long one is read only as far as a sensible header goes.
  if (header.size() > 512) header = header.substr(0, 512);
  while (!header.empty()) {
    // Without a comma, substr takes all that is left and the header becomes empty, which ends the
    // loop.
    const size_t comma = header.find(',');
    std::string_view item = header.substr(0, comma);
    header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    const size_t semicolon = item.find(';');
    std::string_view range = item.substr(0, semicolon);
    const int quality = semicolon == std::string_view::npos ? 1000 : Quality(item.substr(semicolon));
    const size_t dash = range.find('-');
    // The region is dropped, so "zh-TW" and "zh-CN" both match "zh" at index 9 and share its
    // texts.
    const std::string_view primary = range.substr(0, dash);
    // An overlong subtag becomes an empty string, which matches no language.
    std::string lower(primary.size() <= 8 ? primary : std::string_view{});
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < kPrimary.size(); ++i) {
      // The strict comparison lets the earlier item win a tie, and since bestQuality starts at 0,
      // a language refused with q=0 is never chosen.
      if (lower == kPrimary[i] && quality > bestQuality) {
        best = static_cast<int>(i);
        bestQuality = quality;
      }
    }
  }
  return best;
}

}  // namespace plimbury_score
