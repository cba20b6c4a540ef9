/*
 * Reports which characters of a text cannot be drawn with a given list of font families. Uncovered
 * splits the list, gets a face for each family through FaceOf, and then walks the text, passing
 * over colour markup and characters that leave no mark. FaceOf asks fontconfig for the font file
 * and FreeType to open it, and keeps the outcome in faces_, so each family is looked up once per
 * FontCoverage. The faces depend on the FreeType library and must be released before it.
 */
#include "ui/FontCoverage.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/core/Log.h"
#include "ui/Utf8.h"

namespace game {

// Either handle may stay null after a failed start. FaceOf then opens nothing, and drawn
// characters are reported as uncovered.
struct FontCoverage::Library {
  FT_Library freetype = nullptr;
  FcConfig* config = nullptr;

  Library() {
    if (FT_Init_FreeType(&freetype) != 0) {
      freetype = nullptr;
      engine::Log::Error("FreeType could not start; no font covers any text");
    }
    config = FcInitLoadConfigAndFonts();
    if (!config) engine::Log::Error("fontconfig could not load its configuration; no font is found");
  }
  ~Library() {
    if (config) FcConfigDestroy(config);
    if (freetype) FT_Done_FreeType(freetype);
  }
};

struct FontCoverage::Face {
  FT_Face face = nullptr;  // null when the family is missing
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

// The length of the colour markup starting at text[pos], or 0 when there is none.
size_t MarkupLength(std::string_view text, size_t pos) {
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with("</color>")) return 8;
  // "<color=red>" gives 11, the closing bracket included. Without a '>' the result is 0 and the
  // tag is checked as ordinary text.
  if (rest.starts_with("<color=")) {
    const size_t end = rest.find('>');
    if (end != std::string_view::npos) return end + 1;
  }
  return 0;
}

// Covers the space, the control characters below it, and the range from DEL to the end of the C1
// controls.
bool IsNotDrawn(char32_t c) { return c == U' ' || c < 0x20 || (c >= 0x7F && c < 0xA0); }

std::vector<std::string> SplitFamilies(std::string_view families) {
  std::vector<std::string> names;
  size_t start = 0;
  // The last name sets start to size + 1, which ends the loop. "Arial, , Noto Sans" gives two
  // names, as blank entries are dropped.
  while (start <= families.size()) {
    size_t end = families.find(',', start);
    if (end == std::string_view::npos) end = families.size();
    std::string_view name = families.substr(start, end - start);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

}  // namespace

FontCoverage::FontCoverage() : library_(std::make_unique<Library>()) {}
FontCoverage::~FontCoverage() {
  faces_.clear();  // faces before the library that made them
}

FontCoverage::Face* FontCoverage::FaceOf(const std::string& family) {
  auto found = faces_.find(family);
  if (found != faces_.end()) return found->second.get();
  // A family that fails keeps a Face with a null handle, so it is neither searched for nor warned
  // about again.
  auto face = std::make_unique<Face>();
  if (library_->config && library_->freetype) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // FcFontMatch expects both substitutions to have been applied to the pattern beforehand.
    FcConfigSubstitute(library_->config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(library_->config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match) {
      // Fontconfig answers with the closest font even when the family is not installed, so the
      // names must be compared. A font can list several family names, and any of them may match.
      bool sameFamily = false;
      FcChar8* name = nullptr;
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) sameFamily = true;
      }
      FcChar8* file = nullptr;
      // Selects the face within a collection file; it stays 0 when the pattern has no index.
      int index = 0;
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        if (FT_New_Face(library_->freetype, reinterpret_cast<const char*>(file), index, &face->face) != 0) {
          face->face = nullptr;
          engine::Log::Warningf("Font file %s of \"%s\" could not be opened", file, family.c_str());
        }
      } else if (!sameFamily) {
        engine::Log::Warningf("Font family \"%s\" is not installed", family.c_str());
      }
      // The file and name strings belong to match, so it is released only after the font is opened
      // and the warnings are written.
      FcPatternDestroy(match);
    }
  }
  return faces_.emplace(family, std::move(face)).first->second.get();
}

bool FontCoverage::HasFamily(const std::string& family) { return FaceOf(family)->face != nullptr; }

std::vector<char32_t> FontCoverage::Uncovered(std::string_view families, std::string_view utf8Text) {
  std::vector<FT_Face> faces;
  for (const std::string& family : SplitFamilies(families)) {
    if (FT_Face face = FaceOf(family)->face) faces.push_back(face);
  }
  std::vector<char32_t> missing;
  size_t pos = 0;
  while (pos < utf8Text.size()) {
    if (const size_t markup = MarkupLength(utf8Text, pos)) {
      pos += markup;
      continue;
    }
    const char32_t c = NextCodePoint(utf8Text, pos);
    if (IsNotDrawn(c)) continue;
    // Malformed bytes decode to U+FFFD and count as missing even if a font has a glyph for it.
    // Otherwise one family with a nonzero glyph index is enough.
    const bool covered = c != kReplacementCharacter && std::any_of(faces.begin(), faces.end(), [c](FT_Face face) {
                           return FT_Get_Char_Index(face, c) != 0;
                         });
    // Each code point is listed once, in order of first appearance.
    if (!covered && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
  }
  return missing;
}

}  // namespace game
