#pragma once
// Which characters of a text a font cannot draw: the check that every text of the localisation
// table shows in its language's fonts, with no missing-glyph boxes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {
class FamilyCoverage;
}

namespace game {

class FontCoverage {
 public:
  FontCoverage();
  ~FontCoverage();
  FontCoverage(const FontCoverage&) = delete;
  FontCoverage& operator=(const FontCoverage&) = delete;

  // The code points of a UTF-8 text that no face of a family list ("Noto Sans Arabic,Noto Sans",
  // searched in order) has a glyph for, each once, in the order met. Spaces, line breaks, other
  // control characters and the <color=...> </color> markup are not drawn and not checked. Invalid
  // UTF-8 is reported as U+FFFD. A family fontconfig does not have covers nothing: fontconfig would
  // otherwise answer with some other face and hide the gap.
  std::vector<char32_t> Uncovered(std::string_view families, std::string_view utf8Text);

  // Whether a face of exactly this family is installed.
  bool HasFamily(const std::string& family);

 private:
  std::unique_ptr<engine::text::FamilyCoverage> families_;
};

}  // namespace game
