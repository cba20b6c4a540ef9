/*
 * Builds the scoreboard web page as one HTML string and holds the fixed style sheet, icon and
 * refresh script served beside it. RenderBoardPage picks the texts for the view's language, writes
 * the head and the country links, then has AppendBoard write two sections, scores and races, whose
 * rows come from AppendRows. Everything is appended to the caller's string in document order, so a
 * helper has to close what it opens. Player names and picture addresses go through AppendEscaped;
 * country codes are written as they are, but only once IsCountryCode has accepted them.
 */
#include "score/BoardPage.h"

#include "score/AvatarHosts.h"
#include "score/BoardTexts.h"

namespace plimbury_score {

// Looks at each input character once, so the ampersands it writes are not escaped again; running
// it twice over the same text would show entities to the reader. Both kinds of quote are covered,
// and UTF-8 bytes pass through the default case unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
}

namespace {

// Capitals only: "FR" passes, while "fr", "FRA" and an empty code do not. The unescaped writes of
// codes in this file depend on this check.
bool IsCountryCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// The two regional indicator symbols browsers draw as the country's flag.
void AppendFlag(std::string& out, std::string_view code) {
  // The empty span keeps the flag's place, so rows without a usable country still line up with the
  // others.
  if (!IsCountryCode(code)) {
    out += R"(<span class="flag none" aria-hidden="true"></span>)";
    return;
  }
  out += R"(<span class="flag" role="img" aria-label=")";
  out += code;
  out += R"(" title=")";
  out += code;
  out += R"(">)";
  for (const char letter : code) {
    // Each symbol is four UTF-8 bytes, of which only the last depends on the letter: 'F' gives
    // 0xA6 + 5 = 0xAB and 'R' gives 0xA6 + 17 = 0xB7. 'Z' gives 0xBF, the highest continuation
    // byte, so the first three never change.
    out += "\xF0\x9F\x87";
    out += static_cast<char>(0xA6 + (letter - 'A'));
  }
  out += R"(</span><span class="code">)";
  out += code;
  out += "</span>";
}

void AppendRows(std::string& out, const std::vector<BoardRow>& rows, const BoardTexts& texts,
                const std::vector<std::string>& avatarHosts) {
  if (rows.empty()) {
    out += R"(<p class="empty">)";
    out += texts.empty;
    out += "</p>";
    return;
  }
  out += R"(<ol class="rows">)";
  int rank = 0;
  for (const BoardRow& row : rows) {
    // The rank is simply the position in the list, counted from 1, so the rows must arrive best
    // first and equal values still get different numbers.
    ++rank;
    // Scores a replay confirmed carry the mark (the race board's wins are never replayed).
    const bool verified = row.verified;
    // The class and the mark further down hang on the same flag: the style sheet hides a mark
    // unless its row has the verified class.
    out += verified ? R"(<li class="row verified">)" : R"(<li class="row">)";
    out += R"(<span class="rank">)" + std::to_string(rank) + "</span>";
    const bool http = row.avatar.starts_with("http://") || row.avatar.starts_with("https://");
    // A picture is linked only from a listed origin. The page's security policy names the same
    // origins, so a browser would not load one from elsewhere; such rows get the plain
    // placeholder.
    if (http && IsUnderAvatarHosts(row.avatar, avatarHosts)) {
      out += R"(<img class="avatar" alt="" width="40" height="40" loading="lazy" referrerpolicy="no-referrer" src=")";
      AppendEscaped(out, row.avatar);
      out += R"(">)";
    } else {
      out += R"(<span class="avatar none" aria-hidden="true"></span>)";
    }
    out += R"(<span class="name">)";
    AppendEscaped(out, row.name);
    out += "</span>";
    if (verified) {
      out += R"(<span class="mark" title=")";
      out += texts.verified;
      out += R"(">✓</span>)";
    }
    AppendFlag(out, row.country);
    out += R"(<span class="value">)" + std::to_string(row.value) + "</span></li>";
  }
  out += "</ol>";
}

// The id, title and head are written without escaping, so they must come from the built-in texts
// or a checked country code, never from player data.
void AppendBoard(std::string& out, const char* id, std::string_view title, std::string_view head,
                 const std::vector<BoardRow>* rows, const BoardTexts& texts,
                 const std::vector<std::string>& avatarHosts) {
  out += R"(<section class="board" id=")";
  out += id;
  out += R"("><h2>)";
  out += title;
  out += R"(</h2><div class="heads"><span>)";
  out += texts.player;
  out += "</span><span>";
  out += head;
  out += "</span></div>";
  // A null pointer counts as a board with no rows and shows the "no scores yet" line.
  AppendRows(out, rows ? *rows : std::vector<BoardRow>{}, texts, avatarHosts);
  out += "</section>";
}

}  // namespace

// Replaces whatever html held. The pointers and the country in the view are only read during the
// call, so they need to live no longer than that.
void RenderBoardPage(const BoardPageView& view, const std::vector<std::string>& avatarHosts, std::string& html) {
  const BoardTexts& texts = BoardTextsFor(view.language);
  // A country that is not two capitals gets the world page's title and current link, while the
  // rows are still whatever view.scores points to.
  const bool countryPage = IsCountryCode(view.country);
  html.clear();
  html += R"(<!doctype html><html lang=")";
  html += texts.tag;
  html += R"(" dir=")";
  html += texts.rightToLeft ? "rtl" : "ltr";
  html += R"("><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">)";
  html += R"(<meta name="referrer" content="no-referrer"><title>Plimbury · )";
  // Used for both the page title and the heading of the first board; French texts with FR give
  // "TOP PAYS FR".
  std::string title = countryPage ? std::string(texts.country) + " " + std::string(view.country) : texts.world;
  html += title;
  html += R"(</title><link rel="icon" href="/board-icon.svg"><link rel="stylesheet" href="/board.css"><script src="/board.js" defer></script></head><body>)";
  html += R"(<header><h1><a href="/board">Plimbury</a></h1><nav aria-label=")";
  html += texts.countries;
  html += R"("><a href="/board")";
  html += countryPage ? "" : R"( aria-current="page")";
  html += ">";
  html += texts.world;
  html += "</a>";
  for (const std::string& code : view.countries) {
    // The codes are taken from board rows, which may lack a usable one. Skipping those here also
    // keeps unchecked text out of the link address.
    if (!IsCountryCode(code)) continue;
    html += R"(<a href="/board/)" + code + '"';
    if (code == view.country) html += R"( aria-current="page")";
    html += ">";
    AppendFlag(html, code);
    html += "</a>";
  }
  html += "</nav></header><main>";
  AppendBoard(html, countryPage ? "country" : "world", title, texts.score, view.scores, texts, avatarHosts);
  AppendBoard(html, "races", texts.race, texts.wins, view.races, texts, avatarHosts);
  html += "</main></body></html>\n";
}

// The string deliberately stops at img-src before the loop, so the added origins extend that
// directive; a new directive belongs after the loop. Without hosts, only pictures from this server
// load.
std::string BoardContentSecurityPolicy(const std::vector<std::string>& avatarHosts) {
  std::string policy = "default-src 'none'; style-src 'self'; script-src 'self'; img-src 'self'";
  for (const std::string& origin : avatarHosts) policy += " " + origin;
  policy += "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
  return policy;
}

// The class names must match those written by AppendRows, AppendBoard and AppendFlag. Styles have
// to live here because the policy's style-src allows no inline ones. The list's own numbering is
// turned off since each row prints its rank.
const char* const kBoardStyleSheet = R"css(:root{color-scheme:light;--ink:#1b2330;--soft:#4a5568;--line:#d8dee9;--card:#fff;--back:#eef2f7;--accent:#0b57d0}
*{box-sizing:border-box}
body{margin:0;font:16px/1.4 system-ui,"Noto Sans","Noto Sans Arabic","Noto Sans CJK JP",sans-serif,"Noto Color Emoji";color:var(--ink);background:var(--back)}
header{background:#12263f;color:#fff;padding:12px 16px}
header h1{margin:0 0 8px;font-size:1.4rem}
header a{color:#fff}
nav{display:flex;flex-wrap:wrap;gap:6px}
nav a{padding:4px 10px;border-radius:14px;background:#244a77;text-decoration:none;white-space:nowrap}
nav a[aria-current]{background:#fff;color:#12263f;font-weight:600}
nav .code{color:#dbe6f5;margin-inline-start:4px}
nav a[aria-current] .code{color:#12263f}
main{display:grid;gap:16px;padding:16px;max-width:1100px;margin:0 auto}
@media (min-width:800px){main{grid-template-columns:1fr 1fr}}
.board{background:var(--card);border:1px solid var(--line);border-radius:10px;padding:12px 12px 4px;min-width:0}
.board h2{margin:0 0 8px;font-size:1.15rem}
.heads{display:flex;justify-content:space-between;color:var(--soft);font-size:.85rem;padding:0 4px 4px;border-bottom:1px solid var(--line)}
.rows{list-style:none;margin:0;padding:0}
.row{display:flex;align-items:center;gap:10px;padding:6px 4px;border-bottom:1px solid var(--line)}
.row:last-child{border-bottom:0}
.rank{min-width:1.8em;text-align:end;color:var(--soft);font-variant-numeric:tabular-nums}
.avatar{width:40px;height:40px;border-radius:50%;flex:none;object-fit:cover;background:#c9d3e0}
.avatar.none{display:inline-block;background:#c9d3e0 radial-gradient(circle at 50% 38%,#8a9bb3 0 22%,transparent 23%)}
.name{flex:1;min-width:0;overflow:hidden;text-overflow:ellipsis;white-space:nowrap;unicode-bidi:plaintext;text-align:left}
[dir=rtl] .name{text-align:right}
.flag{font-size:1.2rem;font-family:"Noto Color Emoji","Apple Color Emoji","Segoe UI Emoji",sans-serif}
.flag.none{display:inline-block;width:1.2rem}
.code{color:var(--soft);font-size:.8rem;min-width:1.6em}
.value{min-width:4.5em;text-align:end;font-weight:600;font-variant-numeric:tabular-nums}
.mark{display:none;color:#0a7c3e;font-weight:700}
.row.verified .mark{display:inline}
.empty{color:var(--soft);margin:12px 4px}
)css";

const char* const kBoardIcon =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><rect width="32" height="32" rx="7" fill="#12263f"/>)svg"
    R"svg(<path d="M10 25V7h7a6 6 0 0 1 0 12h-3v6z" fill="#ffc83d"/></svg>)svg";

// A tab hidden when the timer fires skips that turn and reloads at the first turn after it is
// shown again, so its rows can be old for up to 30 seconds more.
const char* const kBoardScript = R"js(// Fresh rows every 30 seconds while the page is in view; the page reads the same without this.
setInterval(function () { if (!document.hidden) location.reload(); }, 30000);
)js";

}  // namespace plimbury_score
