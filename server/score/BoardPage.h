#pragma once
// The web board page: plain HTML that reads without scripts, its style sheet and its small refresh
// script, and the security headers that go with them.
#include <string>
#include <string_view>
#include <vector>

#include "score/ScoreStore.h"

namespace plimbury_score {

struct BoardPageView {
  int language = 0;
  std::string_view country;                 // empty: the world page; else the board of that code
  const std::vector<BoardRow>* scores = nullptr;  // the world board, or that country's
  const std::vector<BoardRow>* races = nullptr;   // the race board, by wins
  std::vector<std::string> countries;       // codes to link to, sorted
};

void RenderBoardPage(const BoardPageView& view, const std::vector<std::string>& avatarHosts, std::string& html);

// "default-src 'none'" with only our own style sheet and script, and pictures from us and the
// avatar hosts.
std::string BoardContentSecurityPolicy(const std::vector<std::string>& avatarHosts);

extern const char* const kBoardStyleSheet;
extern const char* const kBoardScript;
extern const char* const kBoardIcon;

// Text safe inside HTML content and quoted attribute values.
void AppendEscaped(std::string& out, std::string_view text);

}  // namespace plimbury_score
