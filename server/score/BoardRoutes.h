#pragma once
// GET /board, /board/<country>, /board.css and /board.js on the score server.
#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

#include "score/ScoreStore.h"

namespace plimbury_score {

struct BoardRouteHooks {
  // False (with the refusal set) when the client is over its rate.
  std::function<bool(const httplib::Request&, httplib::Response&)> admit;
  std::function<void(const std::string&)> log;
};

// avatarHosts is read at every request; it must outlive the server.
void AddBoardRoutes(httplib::Server& http, ScoreStore& store, const std::vector<std::string>& avatarHosts,
                    BoardRouteHooks hooks);

}  // namespace plimbury_score
