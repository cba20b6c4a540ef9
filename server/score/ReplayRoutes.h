#pragma once
// POST /replay (a replay of the player's best score, raw) and GET /replay/<id> (how its check went).
#include <httplib.h>

#include "score/ReplayVerifier.h"
#include "score/SocialRoutes.h"

namespace plimbury_score {

// verifier may be null: the paths then answer that replays are not checked here. Call before any
// catch-all POST handler, which would take the path first.
void AddReplayRoutes(httplib::Server& http, ReplayVerifier* verifier, SocialRouteHooks hooks);

}  // namespace plimbury_score
