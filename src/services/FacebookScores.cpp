/*
 * Exchanges scores with the social network and turns the answers into a friends board and a list
 * of opponents. A checked post first reads the player's own stored score, then sends either the
 * new total or the old score. A board request fills scoresList, makes one row per entry and asks
 * for the pictures separately. Both go through RequestScores and ScoresAnswered, told apart by the
 * own flag, and end by setting isPostDone or isGetDone.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "online/AvatarDownload.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/FacebookController.h"
#include "services/SocialText.h"

namespace game {

using engine::sdk::GraphAnswer;
using engine::sdk::GraphMethod;

namespace {

// "score" as text or number, parsed as an integer; anything else is 0.
long long ReadScore(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number()) return engine::RoundToInt64(value.get<double>());
  if (value.is_string()) {
    try {
      // stoll reads the leading number and ignores the rest, so "120 pts" gives 120; text without
      // a number, or one too large for long long, throws and ends as 0.
      return std::stoll(value.get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

int ClampToInt(long long value) {
  // Clamped before the cast, so 3000000000 becomes 2147483647 instead of wrapping to a negative
  // score.
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SetRowText(engine::GameObject& row, const char* child, const std::string& text) {
  engine::GameObject* object = row.Find(child);
  auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  if (!label) return;
  label->SetRichText(false);  // names come from other players
  label->SetText(text);
}

}  // namespace

std::vector<SocialScoreEntry> FacebookController::DeserializeScores(const std::string& text) {
  std::vector<SocialScoreEntry> entries;
  // Parsed without exceptions: broken text gives a discarded value, which is no object, so it ends
  // as an empty list just like an answer without a data array.
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_object()) return entries;
  auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return entries;
  for (const nlohmann::json& item : *data) {
    if (!item.is_object()) continue;
    SocialScoreEntry entry;
    if (auto score = item.find("score"); score != item.end()) entry.score = ReadScore(*score);
    if (auto user = item.find("user"); user != item.end() && user->is_object()) {
      // The null default covers a missing key as well, so get<std::string>() runs only on a real
      // string and raises no type error.
      if (user->value("name", nlohmann::json()).is_string()) entry.name = CleanSocialName((*user)["name"].get<std::string>());
      if (user->value("id", nlohmann::json()).is_string()) entry.id = (*user)["id"].get<std::string>();
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string FacebookController::GetPictureURL(const std::string& userId, const std::string& width,
                                              const std::string& height, const std::string& type) {
  std::string path = "/" + userId + "/picture";
  // The bare g opens the query so that each later part can start with &: user 42 at 128 by 128
  // gives /42/picture?g&width=128&height=128.
  if (!width.empty() || !height.empty() || !type.empty()) path += "?g";
  if (!width.empty()) path += "&width=" + width;
  if (!height.empty()) path += "&height=" + height;
  if (!type.empty()) path += "&type=" + type;
  return path;
}

std::string FacebookController::PictureAddress(const std::string& userId) const {
  return (network_ ? network_->GraphAddress() : std::string()) + GetPictureURL(userId, "128", "128");
}

// ---------------------------------------------------------------- exchanges

void FacebookController::PostScore(bool check) {
  checkScore = check;
  // A checked post takes two passes: this one only asks for the stored score, and ScoresAnswered
  // calls PostScore(false) to send.
  if (check) {
    RequestScores(true);
    return;
  }
  if (!network_) {
    isPostDone = true;
    return;
  }
  // When the check found the stored score as high or higher, that one is sent again: with 900
  // stored and a total of 750, 900 goes out.
  const long long score = postNewScore ? engine::RoundToInt64(Modules::totalScore) : oldScore;
  network_->Graph("/me/scores", GraphMethod::Post, {{"score", std::to_string(score)}},
                  [self = Self()](const GraphAnswer& answer) {
                    // A failed post sets isPostDone too: it tells that the exchange ended, not
                    // that the score arrived.
                    engine::Log::Infof("Post score %s", answer.Ok() ? answer.text.c_str() : answer.error.c_str());
                    if (auto alive = self.lock(); alive && *alive) (*alive)->isPostDone = true;
                  });
}

void FacebookController::GetScores() { RequestScores(checkScore); }

void FacebookController::RequestScores(bool own) {
  if (!network_ || !network_->IsLoggedIn()) {
    // Nothing to read: the waiting callers go on with an empty board.
    ScoresAnswered(own, GraphAnswer{engine::sdk::kSocialNotLoggedIn, "not logged in", {}, nullptr});
    return;
  }
  const std::string path =
      own ? "/" + network_->CurrentUserId() + "/scores" : std::string("/app/scores?fields=score,user.limit(30)");
  // The mode travels with the request: an answer is read the way it was asked, whatever came since.
  network_->Graph(path, GraphMethod::Get, {}, [self = Self(), own](const GraphAnswer& answer) {
    if (auto alive = self.lock(); alive && *alive) (*alive)->ScoresAnswered(own, answer);
  });
}

void FacebookController::ScoresAnswered(bool own, const GraphAnswer& answer) {
  if (!answer.Ok()) engine::Log::Infof("social: scores: %s", answer.error.c_str());
  // Judged when the answer arrives, not when it was asked for. The lists are emptied even if the
  // answer failed, so opponents from an earlier request do not linger.
  const bool takeOpponents = getEnemy && Modules::countryEnemy != 1 && !own;
  if (takeOpponents) {
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
  }
  std::vector<SocialScoreEntry> entries = answer.Ok() ? DeserializeScores(answer.text) : std::vector<SocialScoreEntry>{};
  if (own) {
    // The own stored score builds no board: it would replace the friends board of a request in flight.
    if (!entries.empty()) oldScore = ClampToInt(entries.front().score);
    // An equal score is not a new one. After a failed or empty answer oldScore keeps its former
    // value, and the total is compared with that.
    postNewScore = oldScore < Modules::totalScore;
    PostScore(false);
    return;
  }
  scoresList = std::move(entries);
  engine::GameObject* panel = BuildPanel();
  engine::GameObject* content = panel ? panel->FindDescendant("Content") : nullptr;
  engine::GameObject* item = content ? content->Find("Item") : nullptr;
  engine::Engine& engine = engine::Engine::Get();
  for (size_t i = 0; i < scoresList.size(); ++i) {
    // The panel's own Item becomes the first row and the model for the others, so three entries
    // need two clones.
    if (item) {
      engine::GameObject* row = i == 0 ? item : engine.Instantiate(*item, content);
      FillRow(*row, i, scoresList[i], takeOpponents);
    } else if (takeOpponents && scoresList[i].score >= Modules::totalScore) {
      // With no row to fill, opponents are still collected, by the same rule as in FillRow.
      Modules::fbNameEnemy.push_back(FirstWord(scoresList[i].name));
      Modules::fbHighScore.push_back(static_cast<float>(scoresList[i].score));
      Modules::fbAvatarEnemy.push_back(PictureAddress(scoresList[i].id));
    }
  }
  isGetDone = true;
  getEnemy = false;
}

engine::GameObject* FacebookController::BuildPanel() {
  engine::Engine& engine = engine::Engine::Get();
  if (engine::GameObject* old = panelGetInfo.Get()) engine.Destroy(old);
  // Dropped before the template is looked up, so that a missing template leaves no reference to
  // the destroyed panel.
  panelGetInfo = ObjectRef();
  const engine::GameObject* templ = panelListFriend.Get();
  if (!templ) {
    engine::Log::Warning("social: no friends board template; the board is not built");
    return nullptr;
  }
  engine::GameObject* panel = engine.Instantiate(*templ, &Owner());
  panel->SetActive(true);
  panelGetInfo = ObjectRef(panel);
  return panel;
}

void FacebookController::FillRow(engine::GameObject& row, size_t index, const SocialScoreEntry& entry, bool takeOpponents) {
  row.SetActive(true);
  if (auto* background = row.GetComponent<engine::ui::Image>())
    background->SetColor(index % 2 == 1 ? Modules::colorListLine : engine::Color{1, 1, 1, 1});
  const std::string shown = FirstWord(entry.name);
  SetRowText(row, "Name", shown);
  // An equal score counts as an opponent too. The three lists grow together, so one index means
  // the same player in each.
  if (takeOpponents && entry.score >= Modules::totalScore) {
    Modules::fbNameEnemy.push_back(shown);
    Modules::fbHighScore.push_back(static_cast<float>(entry.score));
    Modules::fbAvatarEnemy.push_back(PictureAddress(entry.id));
  }
  SetRowText(row, "Score", std::to_string(entry.score));
  SetRowText(row, "Index", std::to_string(index + 1));
  if (!entry.id.empty()) RequestRowPicture(row, entry.id);
}

void FacebookController::RequestRowPicture(engine::GameObject& row, const std::string& userId) {
  engine::GameObject* avatarObject = row.Find("Avatar");
  auto* avatar = avatarObject ? avatarObject->GetComponent<engine::ui::Image>() : nullptr;
  if (!avatar || !network_) return;
  // The next BuildPanel may destroy this row before the picture arrives, so the answer looks the
  // image up again and drops the picture if it is gone.
  engine::Ref<engine::ui::Image> target(avatar);
  network_->Graph(GetPictureURL(userId, "128", "128"), GraphMethod::Get, {}, [target](const GraphAnswer& answer) {
    if (!answer.Ok()) {
      engine::Log::Infof("social: a friend's picture: %s", answer.error.c_str());
      return;
    }
    if (engine::ui::Image* image = target.Get())
      if (auto sprite = CutAvatarSprite(answer.picture)) image->SetSprite(sprite);
  });
}

}  // namespace game
