#include "ui/language/FontCoverage.h"

#include <algorithm>

#include "platform/text/FamilyCoverage.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

namespace game {

namespace {

// The length of the colour markup starting at text[pos], or 0 when there is none.
size_t CoverageMarkupLength(std::string_view text, size_t pos) {
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with("</color>")) return 8;
  if (rest.starts_with("<color=")) {
    const size_t end = rest.find('>');
    if (end != std::string_view::npos) return end + 1;
  }
  return 0;
}

bool CoverageSkips(char32_t c) { return c == U' ' || c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The code points of the text outside the colour markup. Markup starts with the ASCII '<', so the
// pieces between never split a UTF-8 sequence.
std::u32string DrawnCodePoints(std::string_view utf8) {
  std::u32string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    if (const size_t markup = CoverageMarkupLength(utf8, pos)) {
      pos += markup;
      continue;
    }
    size_t next = utf8.find('<', pos + 1);
    if (next == std::string_view::npos) next = utf8.size();
    engine::text::DecodeUtf8(utf8.substr(pos, next - pos), out);
    pos = next;
  }
  return out;
}

}  // namespace

FontCoverage::FontCoverage() : families_(std::make_unique<engine::text::FamilyCoverage>()) {}
FontCoverage::~FontCoverage() = default;

bool FontCoverage::HasFamily(const std::string& family) { return families_->HasFamily(family); }

std::vector<char32_t> FontCoverage::Uncovered(std::string_view families, std::string_view utf8Text) {
  std::vector<std::string> installed;
  for (const std::string& family : engine::text::SplitFamilyList(families))
    if (families_->HasFamily(family)) installed.push_back(family);
  std::vector<char32_t> missing;
  for (const char32_t c : DrawnCodePoints(utf8Text)) {
    if (CoverageSkips(c)) continue;
    const bool covered = c != 0xFFFD && std::any_of(installed.begin(), installed.end(), [&](const std::string& family) {
                           return families_->Covers(family, c);
                         });
    if (!covered && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
  }
  return missing;
}

}  // namespace game
