/*
 * Turns the game state into the score server's forms and takes reported race counts off again.
 * CurrentPostScoreValues takes a snapshot, PostScoreForm writes it out, and after an
 * acknowledgement SubtractReported gets the counts of that same snapshot. Empty texts are sent as
 * "Null", so each text field passed through OrNull has a value.
 */
#include "online/ScoreForms.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"

namespace game {
namespace {

constexpr const char* kKeyCodeCountry = "CodeCountry";

std::string OrNull(const std::string& text) { return text.empty() ? std::string(kNullText) : text; }

}  // namespace

long long RoundScore(double score) {
  // NaN would pass through the clamp and make the cast undefined. Infinities also become 0 here,
  // not the limit.
  if (!std::isfinite(score)) return 0;
  constexpr double kLimit = 9.0e18;  // inside long long, so the cast below is defined
  return static_cast<long long>(std::nearbyint(std::clamp(score, -kLimit, kLimit)));
}

std::string StoredCountryCode() { return OrNull(SaveLoadData::LoadData(kKeyCodeCountry, true)); }

PostScoreValues CurrentPostScoreValues() {
  PostScoreValues values;
  if (engine::Engine* running = engine::Engine::TryGet()) values.idUser = running->GetDevice().UniqueIdentifier();
  values.name = OrNull(Modules::fbName);
  values.avatar = OrNull(Modules::fbLinkAvatar);
  values.score = RoundScore(Modules::totalScore);
  values.country = StoredCountryCode();
  values.counts = {Modules::winNow, Modules::loseNow, Modules::failNow};
  return values;
}

engine::net::WebForm PostScoreForm(const PostScoreValues& values) {
  engine::net::WebForm form;
  form.AddField("table", kScoreTable);
  form.AddField("idUser", values.idUser);
  // The replacement is repeated here because a caller may fill the values without
  // CurrentPostScoreValues.
  form.AddField("name", OrNull(values.name));
  form.AddField("avatar", OrNull(values.avatar));
  form.AddField("score", values.score);
  form.AddField("country", OrNull(values.country));
  form.AddField("win", values.counts.win);
  form.AddField("lose", values.counts.lose);
  form.AddField("fail", values.counts.fail);
  return form;
}

engine::net::WebForm CountryBoardForm(const std::string& country) {
  engine::net::WebForm form;
  form.AddField("table", kScoreTable);
  form.AddField("limit", kBoardLimitText);
  form.AddField("country", OrNull(country));
  return form;
}

engine::net::WebForm RankingBoardForm() {
  engine::net::WebForm form;
  form.AddField("table", kScoreTable);
  form.AddField("limit", kBoardLimitText);
  return form;
}

void SubtractReported(const RaceCounts& sent) {
  // With 3 wins sent and 5 counted by the time of the answer, 2 remain for the next post. The
  // floor covers counters lowered in the meantime.
  Modules::winNow = std::max(0, Modules::winNow - sent.win);
  Modules::loseNow = std::max(0, Modules::loseNow - sent.lose);
  Modules::failNow = std::max(0, Modules::failNow - sent.fail);
}

}  // namespace game
