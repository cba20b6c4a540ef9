#pragma once
// Finds fonts through fontconfig by family and opens them once for the whole process.
// A family may be a list, "Noto Sans Arabic,Noto Sans": its first installed name is the main face
// and the others, in order, draw what the main face lacks before any other installed face does.
// A family (or a list) none of whose names is installed falls back to fontconfig's best match for
// its first name, with one log line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct _FcConfig;

namespace engine::text {

class Font;
class FontFace;
class GlyphAtlas;

// The names of a family list, split at ',' with the spaces around each name trimmed; empty names go.
std::vector<std::string> SplitFamilyList(std::string_view list);

class FontLibrary {
 public:
  // The library of this process, made on first use (main thread only).
  static FontLibrary& Shared();
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font of a family or family list ("Noto Sans", "Noto Sans Arabic,Noto Sans") for texts in language ("ja", "zh-CN",
  // "ar"...; may be empty). The same request gives the same Font. Never null while any font is installed.
  Font* GetFont(std::string_view family, std::string_view language = {}, bool bold = false);
  // "Noto Sans", the face every widget starts with.
  Font* DefaultFont();
  // A face other than those in `skip` that has the code point, preferring the language; null if none.
  FontFace* FindFaceCovering(char32_t codePoint, std::string_view language, bool bold);
  // The shared glyph atlas of every text.
  GlyphAtlas& Atlas() { return *atlas_; }

 private:
  FontFace* OpenFace(const std::string& path, int index, const std::string& family);
  // fontconfig's face for one family name; with exactOnly null unless that family is installed,
  // otherwise its best match (logged when it is another family).
  FontFace* MatchFace(std::string_view family, std::string_view language, bool bold, bool exactOnly);

  FT_LibraryRec_* freetype_ = nullptr;
  _FcConfig* config_ = nullptr;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::vector<std::unique_ptr<Font>> fonts_;
  std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace engine::text
