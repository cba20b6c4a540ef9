/*
 * Answers whether a named font family is installed and has a glyph for a code point. Both
 * questions go through FaceOf, which asks fontconfig for a match, opens its file with FreeType and
 * keeps the result by family name. Failures are kept as well, as an entry without a face, so each
 * family is searched and warned about only once.
 */
#include "platform/text/FamilyCoverage.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/Log.h"

namespace engine::text {

struct FamilyCoverage::Handles {
  FT_Library freetype = nullptr;
  FcConfig* config = nullptr;

  // Either handle may end up null. The object still works, but FaceOf then finds no face for any
  // family.
  Handles() {
    if (FT_Init_FreeType(&freetype) != 0) {
      freetype = nullptr;
      engine::Log::Error("FreeType could not start; no font covers any text");
    }
    config = FcInitLoadConfigAndFonts();
    if (!config) engine::Log::Error("fontconfig could not load its configuration; no font is found");
  }
  ~Handles() {
    if (config) FcConfigDestroy(config);
    if (freetype) FT_Done_FreeType(freetype);
  }
};

struct FamilyCoverage::Face {
  FT_Face face = nullptr;  // null when the family is missing
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

FamilyCoverage::FamilyCoverage() : handles_(std::make_unique<Handles>()) {}

// FT_Done_FreeType also frees the faces still open, so a Face destroyed after it would free its
// face a second time.
FamilyCoverage::~FamilyCoverage() {
  faces_.clear();  // faces before the library that made them
}

FamilyCoverage::Face& FamilyCoverage::FaceOf(const std::string& family) {
  auto found = faces_.find(family);
  if (found != faces_.end()) return *found->second;
  auto face = std::make_unique<Face>();
  if (handles_->config && handles_->freetype) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // fontconfig requires both substitutions before FcFontMatch.
    FcConfigSubstitute(handles_->config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(handles_->config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match) {
      bool sameFamily = false;
      FcChar8* name = nullptr;
      // The match is the closest font, not always the one asked for, and it may carry several
      // family names, so each is compared.
      for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) sameFamily = true;
      }
      FcChar8* file = nullptr;
      int index = 0;
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        if (FT_New_Face(handles_->freetype, reinterpret_cast<const char*>(file), index, &face->face) != 0) {
          face->face = nullptr;
          engine::Log::Warningf("Font file %s of \"%s\" could not be opened", file, family.c_str());
        }
      } else if (!sameFamily) {
        engine::Log::Warningf("Font family \"%s\" is not installed", family.c_str());
      }
      // The name and file strings belong to match, so it is freed only after their last use.
      FcPatternDestroy(match);
    }
  }
  return *faces_.emplace(family, std::move(face)).first->second;
}

// Also false when the family is installed but its file could not be opened.
bool FamilyCoverage::HasFamily(const std::string& family) { return FaceOf(family).face != nullptr; }

bool FamilyCoverage::Covers(const std::string& family, char32_t codePoint) {
  FT_Face face = FaceOf(family).face;
  // Index 0 is FreeType's answer for a character the font lacks.
  return face && FT_Get_Char_Index(face, codePoint) != 0;
}

}  // namespace engine::text
