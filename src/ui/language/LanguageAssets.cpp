/*
 * Finds a language's fonts by handing its family list and tag to the shared font library, and its
 * flag by a bounds-checked list lookup.
 */
#include "ui/language/LanguageAssets.h"

#include "platform/text/FontLibrary.h"
#include "state/AllLanguages.h"

namespace game {

engine::text::Font* LanguageAssets::FontA(int language) {
  return engine::text::FontLibrary::Shared().GetFont(AllLanguages::listFontLangA[language],
                                             AllLanguages::listLangTag[language]);
}

engine::text::Font* LanguageAssets::FontB(int language) {
  return engine::text::FontLibrary::Shared().GetFont(AllLanguages::listFontLangB[language],
                                             AllLanguages::listLangTag[language]);
}

SpriteHandle LanguageAssets::Flag(int language) {
  // With three flags loaded, index 2 gives the last and 3 gives null.
  if (language < 0 || static_cast<size_t>(language) >= listIconLang.size()) return nullptr;
  return listIconLang[static_cast<size_t>(language)];
}

}  // namespace game
