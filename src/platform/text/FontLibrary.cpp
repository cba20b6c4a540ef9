/*
 * Turns a family request into a Font by asking fontconfig for a matching file and opening that
 * file with FreeType. GetFont splits the list, sends each name through MatchFace and OpenFace, and
 * stores the result under the request as it was spelled. FindFaceCovering takes the other way in,
 * starting from a code point instead of a name. Both paths end in OpenFace, so a face found twice
 * is the same object. The library owns the faces and fonts, and the pointers it hands out last as
 * long as it does.
 */
#include "platform/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphAtlas.h"

namespace engine::text {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans";

// Compares byte by byte, ignoring case, so "noto sans" equals "Noto Sans". Names with different
// spacing stay different.
bool SameFamily(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string StringOf(FcPattern* pattern, const char* object, int n = 0) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, n, &value) == FcResultMatch && value) return reinterpret_cast<char*>(value);
  return {};
}

// Does any family name of the match equal the one asked for?
bool MatchHasFamily(FcPattern* match, std::string_view family) {
  // A font may carry several family names, for example one per language. Asking for an index past
  // the last one fails, which ends the loop.
  for (int n = 0;; ++n) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, n, &value) != FcResultMatch) return false;
    if (SameFamily(reinterpret_cast<char*>(value), family)) return true;
  }
}

FcPattern* MakePattern(std::string_view family, std::string_view language, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  // A string_view need not end in a zero byte, so a temporary string supplies one; fontconfig
  // copies the text before the temporary goes.
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  if (!language.empty()) {
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(std::string(language).c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
  }
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  return pattern;
}

}  // namespace

std::vector<std::string> SplitFamilyList(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // Without a comma the find gives npos, and substr then takes all that is left. " A, ,B" yields
    // "A" and "B".
    std::string_view name = list.substr(0, comma);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return names;
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() : atlas_(std::make_unique<GlyphAtlas>()) {
  if (FT_Init_FreeType(&freetype_) != 0) {
    engine::Log::Error("FreeType could not start; no text will be drawn");
    freetype_ = nullptr;
  }
  config_ = FcInitLoadConfigAndFonts();
  if (!config_) engine::Log::Error("fontconfig could not load its configuration; no fonts can be found");
}

FontLibrary::~FontLibrary() {
  // The order matters: fonts point to faces, and faces must be closed while FreeType still runs,
  // because FT_Done_FreeType frees the faces left open and ~FontFace would then free them again.
  fonts_.clear();
  faces_.clear();
  if (config_) FcConfigDestroy(config_);
  if (freetype_) FT_Done_FreeType(freetype_);
}

FontFace* FontLibrary::OpenFace(const std::string& path, int index, const std::string& family) {
  for (auto& face : faces_)
    if (face->Path() == path && face->Index() == index) return face->Valid() ? face.get() : nullptr;
  // A face that fails to open is kept too, so the same broken file is tried and logged once.
  // Holding each face by unique_ptr keeps its address fixed when the vector grows.
  faces_.push_back(std::make_unique<FontFace>(freetype_, path, index, family));
  return faces_.back()->Valid() ? faces_.back().get() : nullptr;
}

Font* FontLibrary::DefaultFont() { return GetFont(kDefaultFamily); }

FontFace* FontLibrary::MatchFace(std::string_view family, std::string_view language, bool bold, bool exactOnly) {
  FcPattern* pattern = MakePattern(family, language, bold);
  // Configuration rules and defaults have to be applied before matching, or fontconfig would
  // ignore the user's aliases and compare incomplete patterns.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  FontFace* face = nullptr;
  // fontconfig returns its nearest font even for an unknown family, so a match alone does not show
  // that the family is installed; the names have to be compared.
  const bool exact = MatchHasFamily(match, family);
  if (exact || !exactOnly) {
    int index = 0;
    // The index stays 0 when the pattern has none, which is the first face of the file.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    const std::string matchedFamily = StringOf(match, FC_FAMILY);
    if (!exact)
      engine::Log::Warningf("Font family '%.*s' is not installed; using '%s' instead", static_cast<int>(family.size()),
                            family.data(), matchedFamily.c_str());
    face = OpenFace(StringOf(match, FC_FILE), index, matchedFamily);
  }
  FcPatternDestroy(match);
  return face;
}

Font* FontLibrary::GetFont(std::string_view family, std::string_view language, bool bold) {
  if (family.empty()) family = kDefaultFamily;
  // The key is the text of the whole list, so "A,B" and "A, B" make two Font objects, though they
  // share their faces.
  for (auto& font : fonts_)
    if (font->Family() == family && font->Language() == language && font->Bold() == bold) return font.get();
  if (!config_ || !freetype_) return nullptr;

  std::vector<std::string> names = SplitFamilyList(family);
  // A list such as "," is not empty but holds no names.
  if (names.empty()) names.emplace_back(kDefaultFamily);
  // The first installed name is the main face; the later ones are the fallbacks tried first.
  FontFace* face = nullptr;
  std::vector<FontFace*> listed;
  std::string skipped;
  for (const std::string& name : names) {
    FontFace* found = MatchFace(name, language, bold, true);
    if (!found) {
      skipped += skipped.empty() ? "'" + name + "'" : ", '" + name + "'";
      continue;
    }
    // Two names can lead to the same face; it is listed once, and not at all when it is already
    // the main face.
    if (!face) {
      face = found;
    } else if (found != face && std::find(listed.begin(), listed.end(), found) == listed.end()) {
      listed.push_back(found);
    }
  }
  if (face && !skipped.empty())
    engine::Log::Warningf("Font '%.*s': %s not installed; left out of the list", static_cast<int>(family.size()),
                          family.data(), skipped.c_str());
  // Nothing of the list is installed: fontconfig's best match for the first name (logged there).
  if (!face) face = MatchFace(names.front(), language, bold, false);
  // The nested request begins with the default family, so it cannot come through here again and
  // the recursion is one level deep.
  if (!face && !SameFamily(names.front(), kDefaultFamily)) {
    engine::Log::Warningf("Font family '%.*s' could not be opened; using '%s'", static_cast<int>(family.size()),
                          family.data(), kDefaultFamily);
    Font* fallback = GetFont(kDefaultFamily, language, bold);
    if (!fallback) return nullptr;
    face = &fallback->Primary();
  }
  // Nothing is stored on failure, so the next request searches again.
  if (!face) {
    engine::Log::Error("No usable font is installed; texts stay invisible");
    return nullptr;
  }
  // The font is stored under the name asked for even when another family draws it, so the search
  // and its warnings are not repeated for this request.
  fonts_.push_back(
      std::make_unique<Font>(*this, std::string(family), std::string(language), bold, face, std::move(listed)));
  return fonts_.back().get();
}

FontFace* FontLibrary::FindFaceCovering(char32_t codePoint, std::string_view language, bool bold) {
  if (!config_ || !freetype_) return nullptr;
  // No family is given: the language, the weight and the wanted character steer the order of the
  // candidates.
  FcPattern* pattern = MakePattern({}, language, bold);
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, codePoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse keeps the full list. Trimming would drop fonts that add no new characters to those
  // before them.
  FcFontSet* sorted = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  FontFace* found = nullptr;
  for (int i = 0; sorted && i < sorted->nfont && !found; ++i) {
    FcPattern* candidate = sorted->fonts[i];
    FcCharSet* charset = nullptr;
    // Sorting only ranks fonts by closeness, so a candidate near the top may still lack the
    // character.
    if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, codePoint))
      continue;
    FcBool scalable = FcFalse;
    if (FcPatternGetBool(candidate, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
    int index = 0;
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    FontFace* face = OpenFace(StringOf(candidate, FC_FILE), index, StringOf(candidate, FC_FAMILY));
    // The opened face has the last word, since its character map may differ from fontconfig's
    // record. If it lacks the glyph, the loop moves on to the next candidate.
    if (face && face->HasGlyph(codePoint)) found = face;
  }
  if (sorted) FcFontSetDestroy(sorted);
  return found;
}

}  // namespace engine::text
