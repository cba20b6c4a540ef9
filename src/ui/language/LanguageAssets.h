#pragma once
// The per-language assets the screens use with the localisation table: one flag per language (in
// language order, filled at start-up by the content that draws them) and the two fonts of each
// language, found through the text layer from the table's family lists and language tags.
#include "state/Modules.h"

namespace engine::text {
class Font;
}

namespace game {

class LanguageAssets {
 public:
  LanguageAssets() = delete;

  // One flag per language once filled; a screen that finds fewer keeps its own picture.
  static inline SpriteList listIconLang;

  // Font A (titles, labels, buttons, values) and font B (notes, descriptions) of a language; an
  // index outside the table gives English's. Null only when no font at all is installed.
  static engine::text::Font* FontA(int language);
  static engine::text::Font* FontB(int language);
  // The flag of a language, or null when the list does not reach it.
  static SpriteHandle Flag(int language);
};

}  // namespace game
