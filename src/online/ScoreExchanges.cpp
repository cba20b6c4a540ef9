#include "online/ScoreExchanges.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/net/WaitRequest.h"
#include "platform/net/WebSystem.h"
#include "online/ReplayUpload.h"
#include "online/ScoreForms.h"
#include "state/Modules.h"

namespace game {
namespace {

constexpr float kFallbackRequestTime = 0.1f;

const char* BoardName(BoardKind kind) {
  switch (kind) {
    case BoardKind::Country: return "country";
    case BoardKind::Multiplayer: return "multiplayer";
    case BoardKind::World: return "world";
  }
  return "?";
}

}  // namespace

engine::Routine WaitForFormRequest(engine::net::WebRequestHandle request) {
  // A zero or negative step would never add up to maxTime; the request still ends the wait.
  const float step = Modules::requestTime > 0 ? Modules::requestTime : kFallbackRequestTime;
  float waited = 0;
  while (!request->Done() && waited < Modules::maxTime) {
    waited += step;
    co_await engine::WaitSeconds{step};
  }
  co_await engine::net::WaitRequest{request};
}

// Not file-local: a routine's frame keeps one (unity builds would otherwise warn).
namespace score_post {

// The score post last sent. Its answer is taken by whoever sees it first, even when the routine that
// sent it is gone with its owner, so the race counts it carried are taken off exactly once.
struct PostInFlight {
  engine::net::WebRequestHandle request;
  RaceCounts sent;
  bool settled = false;
  bool acknowledged = false;
};

std::shared_ptr<PostInFlight>& LatestPost() {
  static std::shared_ptr<PostInFlight> latest;
  return latest;
}

void Settle(PostInFlight& post) {
  if (post.settled || !post.request || !post.request->Done()) return;
  post.settled = true;
  post.acknowledged = post.request->Succeeded() && post.request->Body() == "Done";
  if (post.acknowledged) {
    SubtractReported(post.sent);
  } else if (post.request->Succeeded()) {
    engine::Log::Warningf("score post not acknowledged: the server answered %zu bytes other than \"Done\"",
                          post.request->Body().size());
  } else {
    engine::Log::Warningf("score post not acknowledged: %s", post.request->Error().c_str());
  }
}

}  // namespace score_post

using score_post::LatestPost;
using score_post::PostInFlight;
using score_post::Settle;

engine::Routine PostScoreRoutine(PostScoreCallback onResult) {
  // One post at a time: the next one is built only once the one out has its answer, so it sends
  // the best score as it is then and no race count that the first already carried.
  for (std::shared_ptr<PostInFlight> out = LatestPost(); out; out = LatestPost()) {
    Settle(*out);
    if (out->settled) break;
    co_await WaitForFormRequest(out->request);
  }
  const PostScoreValues values = CurrentPostScoreValues();
  if (values.idUser == kNullText) {
    // A device without an identifier posts nothing, and the boards may still load.
    if (onResult) onResult(true);
    co_return;
  }
  auto post = std::make_shared<PostInFlight>();
  post->request = engine::net::PostForm(Modules::linkPost, PostScoreForm(values));
  post->sent = values.counts;
  LatestPost() = post;
  co_await WaitForFormRequest(post->request);
  Settle(*post);
  if (onResult) onResult(post->acknowledged);
  // The boards need not wait for it: the replay goes once the post is answered.
  if (post->acknowledged) co_await UploadBestReplayRoutine(values.idUser, values.score);
}

engine::Routine PostScoreRoutine(bool& statusPost) {
  return PostScoreRoutine([&statusPost](bool acknowledged) { statusPost = acknowledged; });
}

engine::Routine GetBoardRoutine(BoardKind kind, BoardCallback onAnswer) {
  engine::net::WebRequestHandle request;
  switch (kind) {
    case BoardKind::Country: request = engine::net::PostForm(Modules::linkGetCountry, CountryBoardForm(StoredCountryCode())); break;
    case BoardKind::Multiplayer: request = engine::net::PostForm(Modules::linkGetDataMultiplayer, RankingBoardForm()); break;
    case BoardKind::World: request = engine::net::PostForm(Modules::linkGet, RankingBoardForm()); break;
  }
  co_await WaitForFormRequest(request);
  BoardAnswer answer;
  if (request->Succeeded()) {
    answer = ParseBoardRows(request->Body());
  } else {
    engine::Log::Warningf("%s board: no answer (%s)", BoardName(kind), request->Error().c_str());
  }
  if (onAnswer) onAnswer(answer);
}

engine::RoutineId PostScoreExchange(engine::Component& owner, bool& statusPost) {
  return owner.StartRoutine(PostScoreRoutine(statusPost));
}

engine::RoutineId GetBoard(engine::Component& owner, BoardKind kind, BoardCallback onAnswer) {
  return owner.StartRoutine(GetBoardRoutine(kind, std::move(onAnswer)));
}

}  // namespace game
