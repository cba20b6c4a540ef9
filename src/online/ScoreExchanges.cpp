#include "online/ScoreExchanges.h"

#include "platform/core/Log.h"
#include "platform/net/WaitRequest.h"
#include "platform/net/WebSystem.h"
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

engine::Routine PostScoreRoutine(PostScoreCallback onResult) {
  const PostScoreValues values = CurrentPostScoreValues();
  if (values.idUser == kNullText) {
    // A device without an identifier posts nothing, and the boards may still load.
    if (onResult) onResult(true);
    co_return;
  }
  engine::net::WebRequestHandle request = engine::net::PostForm(Modules::linkPost, PostScoreForm(values));
  co_await WaitForFormRequest(request);
  const bool acknowledged = request->Succeeded() && request->Body() == "Done";
  if (acknowledged) {
    SubtractReported(values.counts);
  } else if (request->Succeeded()) {
    engine::Log::Warningf("score post not acknowledged: the server answered %zu bytes other than \"Done\"",
                          request->Body().size());
  } else {
    engine::Log::Warningf("score post not acknowledged: %s", request->Error().c_str());
  }
  if (onResult) onResult(acknowledged);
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
