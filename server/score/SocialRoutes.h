#pragma once
// The social service's paths under /graph, each registered by its exact form (an {id} segment
// by a bounded pattern), so no path is matched by an open-ended pattern.
#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>

#include "score/SocialHandlers.h"

namespace plimbury_score {

inline constexpr size_t kMaxPathBytes = 256;
inline constexpr size_t kMaxFormBytes = 16 * 1024;
inline constexpr std::string_view kGraphPrefix = "/graph";

struct SocialRouteHooks {
  // False (with the 429 answer set) when the client is over its rate.
  std::function<bool(const httplib::Request&, httplib::Response&)> admit;
  std::function<void(const std::string&)> log;
};

// Registers every /graph path; call before any catch-all POST handler, which would take them first.
void AddSocialRoutes(httplib::Server& http, SocialHandlers& handlers, SocialRouteHooks hooks);

bool IsGraphPath(std::string_view path);
// The JSON error body of a /graph answer that was refused before reaching a handler.
void SetGraphError(httplib::Response& response);

}  // namespace plimbury_score
