/*
 * Serves the board page for the world or one country, and the style sheet, icon and script it
 * links to. Each handler first asks the admit hook and stops if refused. For a page, ServePage
 * reads both boards from the store, gathers the view, and passes it to RenderBoardPage before the
 * headers and body are set. Handlers keep references to the store and the host list but their own
 * copies of the hooks.
 */
#include "score/BoardRoutes.h"

#include <algorithm>

#include "score/BoardPage.h"
#include "score/BoardTexts.h"
#include "score/ScoreHandlers.h"

namespace plimbury_score {

namespace {

void SetCommonHeaders(httplib::Response& response, const std::vector<std::string>& avatarHosts) {
  response.set_header("Content-Security-Policy", BoardContentSecurityPolicy(avatarHosts));
  // With nosniff, browsers refuse a style sheet or script sent under the wrong type, so the
  // content types given by the routes below matter.
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_header("Cache-Control", "no-cache");
}

// The country is empty for the world page and otherwise two capitals. It is taken by value because
// the view keeps only a string_view of it, which must stay valid until the page is rendered.
void ServePage(ScoreStore& store, const std::vector<std::string>& avatarHosts, std::string country,
               const httplib::Request& request, httplib::Response& response, const BoardRouteHooks& hooks) {
  std::vector<BoardRow> scores;
  std::vector<BoardRow> races;
  try {
    if (country.empty()) store.WorldBoard(kMaxBoardRows, scores);
    else store.CountryBoard(country, kMaxBoardRows, scores);
    store.MultiplayerBoard(kMaxBoardRows, races);
  } catch (const std::exception& error) {
    // The exception's text goes to the log only; the client gets a fixed message. Both reads
    // happen before any output, so a failure cannot leave half a page.
    hooks.log("error on " + request.path + ": " + error.what());
    response.status = 500;
    response.set_content("server error", "text/plain; charset=utf-8");
    return;
  }
  BoardPageView view;
  view.language = BoardLanguageFrom(request.get_header_value("Accept-Language"));
  view.country = country;
  view.scores = &scores;
  view.races = &races;
  // The links are the countries on the boards shown: a list of every country would walk the whole
  // country index at each view.
  for (const auto* rows : {&scores, &races}) {
    for (const BoardRow& row : *rows) view.countries.push_back(row.country);
  }
  // Keeps a link to the current country even when its board is empty and no race row names it.
  if (!country.empty()) view.countries.push_back(country);
  // Duplicates must be neighbours for unique to drop them, hence the sort: rows from FR, US and FR
  // on the page of DE end as DE, FR, US.
  std::sort(view.countries.begin(), view.countries.end());
  view.countries.erase(std::unique(view.countries.begin(), view.countries.end()), view.countries.end());
  std::string html;
  RenderBoardPage(view, avatarHosts, html);
  SetCommonHeaders(response, avatarHosts);
  response.set_header("Content-Language", BoardTextsFor(view.language).tag);
  // One address answers in several languages, so shared caches must keep the answers apart by this
  // request header.
  response.set_header("Vary", "Accept-Language");
  response.set_content(html, "text/html; charset=utf-8");
}

}  // namespace

// The lambdas run long after this returns, so the store, like the host list, must outlive the
// server.
void AddBoardRoutes(httplib::Server& http, ScoreStore& store, const std::vector<std::string>& avatarHosts,
                    BoardRouteHooks hooks) {
  http.Get("/board", [&store, &avatarHosts, hooks](const httplib::Request& request, httplib::Response& response) {
    if (!hooks.admit(request, response)) return;
    ServePage(store, avatarHosts, {}, request, response, hooks);
  });
  // Two letters only: the pattern is bounded, and paths are already at most 256 bytes here.
  http.Get(R"(/board/([A-Za-z]{2}))", [&store, &avatarHosts, hooks](const httplib::Request& request,
                                                                    httplib::Response& response) {
    if (!hooks.admit(request, response)) return;
    std::string country = request.matches[1].str();
    // "/board/fr" becomes FR. In lower case the code would fail the page's country check and be
    // shown under the world title.
    for (char& c : country) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    ServePage(store, avatarHosts, std::move(country), request, response, hooks);
  });
  http.Get("/board.css", [&avatarHosts, hooks](const httplib::Request& request, httplib::Response& response) {
    if (!hooks.admit(request, response)) return;
    SetCommonHeaders(response, avatarHosts);
    response.set_content(kBoardStyleSheet, "text/css; charset=utf-8");
  });
  http.Get("/board-icon.svg", [&avatarHosts, hooks](const httplib::Request& request, httplib::Response& response) {
    if (!hooks.admit(request, response)) return;
    SetCommonHeaders(response, avatarHosts);
    response.set_content(kBoardIcon, "image/svg+xml");
  });
  http.Get("/board.js", [&avatarHosts, hooks](const httplib::Request& request, httplib::Response& response) {
    if (!hooks.admit(request, response)) return;
    SetCommonHeaders(response, avatarHosts);
    response.set_content(kBoardScript, "text/javascript; charset=utf-8");
  });
}

}  // namespace plimbury_score
