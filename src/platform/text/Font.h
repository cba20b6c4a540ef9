#pragma once
// A font as the widgets use it: a family asked for by name (or a list of families, "Noto Sans
// Arabic,Noto Sans"), the language its texts are in (which picks the regional forms of Chinese,
// Japanese and Korean), and the faces that cover its texts. Code points the main face lacks come
// first from the other faces the list names, in order, then from any other installed face that has
// them, looked up once.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::text {

class FontFace;
class FontLibrary;

class Font {
 public:
  Font(FontLibrary& library, std::string family, std::string language, bool bold, FontFace* primary,
       std::vector<FontFace*> listed = {});

  const std::string& Family() const { return family_; }      // as asked for (the whole list)
  const std::string& Language() const { return language_; }  // BCP 47 tag, may be empty
  bool Bold() const { return bold_; }
  FontFace& Primary() const { return *primary_; }
  // The faces of the later names of the family list, in their order.
  const std::vector<FontFace*>& Listed() const { return listed_; }
  // The face that draws the code point: the main face when it has it, otherwise a fallback;
  // null when no installed face covers it (logged once).
  FontFace* FaceFor(char32_t codePoint);

 private:
  FontLibrary& library_;
  std::string family_;
  std::string language_;
  bool bold_;
  FontFace* primary_;
  std::vector<FontFace*> listed_;
  std::vector<FontFace*> fallbacks_;  // in the order they were first needed
  std::unordered_map<char32_t, FontFace*> fallbackOf_;
  std::unordered_set<const FontFace*> loggedFallbacks_;
};

}  // namespace engine::text
