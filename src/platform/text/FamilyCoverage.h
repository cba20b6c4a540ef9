#pragma once
// Which code points the installed faces of a font family draw, by exact family name: the question
// behind the check that every text of the game shows in its language's fonts. A family that is not
// installed covers nothing (fontconfig would otherwise answer with some other face and hide the gap).
// It keeps its own FreeType and fontconfig handles, apart from the shared FontLibrary of drawing.
#include <map>
#include <memory>
#include <string>

namespace engine::text {

class FamilyCoverage {
 public:
  FamilyCoverage();
  ~FamilyCoverage();
  FamilyCoverage(const FamilyCoverage&) = delete;
  FamilyCoverage& operator=(const FamilyCoverage&) = delete;

  // Whether fontconfig has a face of exactly this family.
  bool HasFamily(const std::string& family);
  // Whether that family's face has a glyph for the code point (false when it is not installed).
  bool Covers(const std::string& family, char32_t codePoint);

 private:
  struct Handles;
  struct Face;
  Face& FaceOf(const std::string& family);

  std::unique_ptr<Handles> handles_;
  std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace engine::text
