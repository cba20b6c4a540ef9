/*
 * Adds two HTTP routes: one takes a replay and queues it for checking, the other tells how that
 * check stands. A successful post answers 202 with an id, which the client then uses to ask until
 * queued becomes verified or refused. The handlers keep the verifier pointer without owning it, so
 * it must outlive them; when it is null, posts get 503 and lookups 404.
 */
#include "score/ReplayRoutes.h"

#include "score/ScoreHandlers.h"

namespace plimbury_score {

namespace {

constexpr const char* kReplayTextType = "text/plain; charset=utf-8";

void Say(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text, kReplayTextType);
}

}  // namespace

void AddReplayRoutes(httplib::Server& http, ReplayVerifier* verifier, SocialRouteHooks hooks) {
  http.Post("/replay", [verifier, hooks](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& reader) {
    // The body is read to its end (or refused past the cap) before any answer, so the connection stays usable.
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, size_t length) {
      // Tested before appending, so the body never grows past the cap; one of exactly
      // kMaxReplayBytes is accepted.
      if (body.size() + length > kMaxReplayBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge) {
      // The rest of the body is still unread, so the connection cannot carry another request.
      response.set_header("Connection", "close");
      return Say(response, 413, "replay too large");
    }
    // Nothing is written here when admit refuses, so the answer has to come from admit itself.
    if (!read || !hooks.admit(request, response)) return;
    if (!verifier) return Say(response, 503, "replays are not checked on this server");
    if (request.get_header_value("Content-Type") != "application/octet-stream")
      return Say(response, 415, "a replay is sent as application/octet-stream");
    const std::string idUser = request.get_param_value("idUser");
    if (!ScoreHandlers::IsIdUser(idUser)) return Say(response, 400, "refused: idUser");
    const std::string problem = ReplayHeaderProblem(body);
    if (!problem.empty()) return Say(response, 400, "refused: " + problem);
    const auto id = verifier->Submit(idUser, std::move(body));
    if (!id) {
      response.set_header("Retry-After", "10");
      return Say(response, 503, "too many replays waiting; try again later");
    }
    Say(response, 202, *id);
  });

  // The pattern takes exactly sixteen lower-case hex digits; other ids do not reach this handler.
  http.Get(R"(/replay/([0-9a-f]{16}))", [verifier, hooks](const httplib::Request& request, httplib::Response& response) {
    if (!hooks.admit(request, response)) return;
    const auto status = verifier ? verifier->Status(request.matches[1]) : std::nullopt;
    if (!status) return Say(response, 404, "no such replay");
    switch (status->state) {
      case ReplayState::queued: return Say(response, 200, "queued");
      case ReplayState::verified: return Say(response, 200, "verified");
      case ReplayState::refused: return Say(response, 200, "refused: " + status->reason);
    }
  });
}

}  // namespace plimbury_score
