#pragma once
// The forms of the score server's exchanges, fields in the server's order.
#include <string>

#include "platform/net/FormEncoding.h"

namespace game {

inline constexpr const char* kScoreTable = "usePlimbury";
inline constexpr const char* kNullText = "Null";
inline constexpr const char* kBoardLimitText = "30";

// Online race results not yet acknowledged by the server.
struct RaceCounts {
  int win = 0;
  int lose = 0;
  int fail = 0;
};

struct PostScoreValues {
  std::string idUser;
  std::string name;     // "Null" when empty
  std::string avatar;   // "Null" when empty
  long long score = 0;  // the best score, already rounded
  std::string country;  // "Null" when empty
  RaceCounts counts;
};

// Halves go to the even neighbour: 12.5 -> 12, 13.5 -> 14.
long long RoundScore(double score);

// The values of the game state now: device identifier, fbName, fbLinkAvatar, totalScore,
// the stored "CodeCountry", winNow / loseNow / failNow.
PostScoreValues CurrentPostScoreValues();
// The stored "CodeCountry" (verified read), or "Null" when none is stored.
std::string StoredCountryCode();

engine::net::WebForm PostScoreForm(const PostScoreValues& values);
engine::net::WebForm CountryBoardForm(const std::string& country);
// The multiplayer and the world boards share this form.
engine::net::WebForm RankingBoardForm();

// An acknowledged post takes back what it reported: races decided while it was in flight stay
// for the next post. Never below zero.
void SubtractReported(const RaceCounts& sent);

}  // namespace game
