#include "platform/text/Font.h"

#include "platform/core/Log.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"

namespace engine::text {
namespace {

// The language a fallback search should prefer for a code point when the font says none (or, for
// Hangul, a language whose faces are not drawn for it).
std::string_view HintFor(char32_t c, const std::string& language) {
  const bool hangul = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
  if (hangul) return "ko";
  if (!language.empty()) return language;
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFEFF)) return "ar";
  if (c >= 0x3040 && c <= 0x30FF) return "ja";
  return {};
}

}  // namespace

Font::Font(FontLibrary& library, std::string family, std::string language, bool bold, FontFace* primary,
           std::vector<FontFace*> listed)
    : library_(library),
      family_(std::move(family)),
      language_(std::move(language)),
      bold_(bold),
      primary_(primary),
      listed_(std::move(listed)) {}

FontFace* Font::FaceFor(char32_t codePoint) {
  if (primary_->HasGlyph(codePoint)) return primary_;
  if (auto found = fallbackOf_.find(codePoint); found != fallbackOf_.end()) return found->second;
  // The faces the family list names come first, in its order: they are the content's choice.
  FontFace* face = nullptr;
  for (FontFace* listed : listed_) {
    if (listed->HasGlyph(codePoint)) {
      fallbackOf_.emplace(codePoint, listed);
      return listed;
    }
  }
  // Then faces already in use: a text in one script keeps to one face and needs no new search.
  for (FontFace* fallback : fallbacks_) {
    if (fallback->HasGlyph(codePoint)) {
      face = fallback;
      break;
    }
  }
  if (!face) {
    face = library_.FindFaceCovering(codePoint, HintFor(codePoint, language_), bold_);
    if (face) fallbacks_.push_back(face);
  }
  fallbackOf_.emplace(codePoint, face);
  if (!face) {
    engine::Log::Warningf("Font '%s': no installed font draws U+%04X; it is left out", family_.c_str(),
                          static_cast<unsigned>(codePoint));
  } else if (loggedFallbacks_.insert(face).second) {
    engine::Log::Infof("Font '%s': U+%04X and others of its script come from '%s'", family_.c_str(),
                       static_cast<unsigned>(codePoint), face->Family().c_str());
  }
  return face;
}

}  // namespace engine::text
