/*
 * Fills the opponent lists in Modules at a run reset, from the country board or from the friends'
 * scores. CallStart empties the lists and schedules steps that poll once a second: PostScoreWorld
 * waits for statusPost, which the score post's callback sets, while the friends path waits for a
 * login and then for isPostDone. Callbacks carry the generation they were started with, so a late
 * one touches neither the flag nor the lists of a newer run.
 */
#include "online/LoadListEnemy.h"

#include "platform/core/Log.h"
#include "online/ScoreExchanges.h"
#include "online/SocialScoreSource.h"
#include "state/Modules.h"

namespace game {
namespace {

constexpr float kRetrySeconds = 1;

engine::Ref<LoadListEnemy>& InstanceRef() {
  static engine::Ref<LoadListEnemy> instance;
  return instance;
}

}  // namespace

void LoadListEnemy::BindMethods(engine::MethodTable& table) {
  table.Bind<&LoadListEnemy::CallStart>("CallStart");
  table.Bind<&LoadListEnemy::PostScoreWorld>("PostScoreWorld");
  table.Bind<&LoadListEnemy::PostScoreFBNew>("PostScoreFBNew");
  table.Bind<&LoadListEnemy::GetScoreFBNew>("GetScoreFBNew");
}

LoadListEnemy* LoadListEnemy::Instance() { return InstanceRef().Get(); }

void LoadListEnemy::Awake() { InstanceRef() = this; }

void LoadListEnemy::OnDestroy() {
  // Another loader's Awake may already have taken the slot, so only the registered one empties it.
  if (InstanceRef().Get() == this) InstanceRef().Reset();
}

void LoadListEnemy::CallStart() {
  // Raised first, so that callbacks holding the older number fail their comparison from here on.
  ++generation_;
  statusPost = false;
  Modules::fbNameEnemy.clear();
  Modules::fbHighScore.clear();
  Modules::fbAvatarEnemy.clear();
  // The steps of the previous reset wait for that run's answers; they would only ask again.
  CancelInvoke("PostScoreWorld");
  CancelInvoke("PostScoreFBNew");
  CancelInvoke("GetScoreFBNew");

  if (Modules::countryEnemy == 1) {
    const uint64_t generation = generation_;
    // The counters are settled by the post whatever run it belongs to; the flag only for this run.
    StartRoutine(PostScoreRoutine([this, generation](bool acknowledged) {
      if (generation == generation_) statusPost = acknowledged;
    }));
    Invoke("PostScoreWorld", 0);
    return;
  }
  if (SocialScoreSource* social = SocialScoreSource::Current()) {
    // Cleared before the steps are scheduled; a flag left from the previous reset would let
    // GetScoreFBNew ask before the new post is answered.
    social->isPostDone = false;
    social->isGetDone = false;
    social->getEnemy = true;
  }
  Invoke("PostScoreFBNew", 0);
  Invoke("GetScoreFBNew", 0);
}

void LoadListEnemy::PostScoreWorld() {
  if (!statusPost) {
    Invoke("PostScoreWorld", kRetrySeconds);
    return;
  }
  const uint64_t generation = generation_;
  StartRoutine(GetBoardRoutine(BoardKind::Country, [this, generation](const BoardAnswer& answer) {
    ApplyCountryBoard(answer, generation);
  }));
}

void LoadListEnemy::ApplyCountryBoard(const BoardAnswer& answer, uint64_t askedGeneration) {
  if (askedGeneration != generation_) {
    engine::Log::Info("opponents: a country board for an earlier run arrived late; dropped");
    return;
  }
  for (const BoardRow& row : answer.rows) {
    // Equal scores stay: with a total of 500, rows of 900, 500 and 300 leave 900 and 500. The
    // three lists grow together, so one index means one opponent.
    if (static_cast<double>(row.score) < static_cast<double>(Modules::totalScore)) continue;
    Modules::fbNameEnemy.push_back(row.name);
    Modules::fbHighScore.push_back(static_cast<float>(row.score));
    Modules::fbAvatarEnemy.push_back(row.avatar);
  }
}

void LoadListEnemy::PostScoreFBNew() {
  SocialScoreSource* social = SocialScoreSource::Current();
  if (!social || !social->IsLoggedIn()) {
    Invoke("PostScoreFBNew", kRetrySeconds);
    return;
  }
  social->PostScore(true);
}

void LoadListEnemy::GetScoreFBNew() {
  SocialScoreSource* social = SocialScoreSource::Current();
  if (!social || !social->isPostDone) {
    Invoke("GetScoreFBNew", kRetrySeconds);
    return;
  }
  social->GetScores();
  // Uses up the finished post, so a later call waits for the next one.
  social->isPostDone = false;
}

}  // namespace game
