// Fonts named as family lists: the first installed name draws, the later ones fill its gaps first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace {

engine::text::TextSettings WideLine(engine::text::Font* font) {
  engine::text::TextSettings settings;
  settings.font = font;
  settings.fontSize = 28;
  settings.width = 600;
  settings.height = 60;
  settings.horizontalOverflow = engine::text::HorizontalOverflow::Overflow;
  return settings;
}

bool IsArabic(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }

TEST(FontFamilyList, SplitsAtCommasAndTrims) {
  using List = std::vector<std::string>;
  EXPECT_EQ(engine::text::SplitFamilyList("Noto Sans Arabic,Noto Sans"), (List{"Noto Sans Arabic", "Noto Sans"}));
  EXPECT_EQ(engine::text::SplitFamilyList("  Noto Naskh Arabic , Noto Sans ,,"), (List{"Noto Naskh Arabic", "Noto Sans"}));
  EXPECT_EQ(engine::text::SplitFamilyList("Noto Sans"), (List{"Noto Sans"}));
  EXPECT_TRUE(engine::text::SplitFamilyList(" , ").empty());
}

TEST(FontFamilyList, ArabicLabelWithLatinNameAndTrademarkDrawsEveryGlyph) {
  // An Arabic line naming the hero: the Arabic face has no Latin letters and no trademark sign.
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::Font* font = library.GetFont("Noto Sans Arabic,Noto Sans", "ar");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Primary().Family(), "Noto Sans Arabic");
  ASSERT_EQ(font->Listed().size(), 1u);
  EXPECT_EQ(font->Listed()[0]->Family(), "Noto Sans");
  EXPECT_EQ(library.GetFont("Noto Sans Arabic,Noto Sans", "ar"), font) << "the same list gives the same font";

  const std::string label = "اختر Tolvy™ الآن";
  engine::text::TextLayout layout;
  layout.Build(label, WideLine(font), library.Atlas());
  EXPECT_EQ(layout.MissingCount(), 0u);

  std::u32string plain;
  engine::text::DecodeUtf8(label, plain);
  int arabic = 0, latin = 0;
  for (const engine::text::LaidGlyph& glyph : layout.Glyphs()) {
    EXPECT_NE(glyph.glyphIndex, 0u);
    const char32_t c = plain[glyph.charIndex];
    ASSERT_NE(glyph.face, nullptr);
    if (IsArabic(c)) {
      ++arabic;
      EXPECT_EQ(glyph.face->Family(), "Noto Sans Arabic") << "U+" << std::hex << static_cast<unsigned>(c);
    } else if (c != U' ') {
      ++latin;
      EXPECT_EQ(glyph.face->Family(), "Noto Sans") << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
  EXPECT_GT(arabic, 0);
  EXPECT_EQ(latin, 6) << "T o l v y ™";
}

TEST(FontFamilyList, LaterNamesComeBeforeTheGeneralSearchAndMissingNamesAreSkipped) {
  auto& library = engine::text::FontLibrary::Shared();
  // The list's own choice for Latin letters wins over whatever face the search would find.
  engine::text::Font* serif = library.GetFont("Noto Sans Arabic,Noto Serif", "ar");
  ASSERT_NE(serif, nullptr);
  ASSERT_NE(serif->FaceFor(U'T'), nullptr);
  EXPECT_EQ(serif->FaceFor(U'T')->Family(), "Noto Serif");
  EXPECT_EQ(serif->FaceFor(U'\u0639')->Family(), "Noto Sans Arabic");

  // A name that is not installed is left out; the first installed one becomes the main face.
  engine::text::Font* skipping = library.GetFont("No Such Family Anywhere, Noto Naskh Arabic, Noto Sans", "ar");
  ASSERT_NE(skipping, nullptr);
  EXPECT_EQ(skipping->Primary().Family(), "Noto Naskh Arabic");
  ASSERT_NE(skipping->FaceFor(U'a'), nullptr);
  EXPECT_EQ(skipping->FaceFor(U'a')->Family(), "Noto Sans");

  // A single family keeps drawing what it has itself, with no listed faces.
  engine::text::Font* single = library.GetFont("Noto Sans");
  ASSERT_NE(single, nullptr);
  EXPECT_TRUE(single->Listed().empty());
  EXPECT_EQ(single->FaceFor(U'a'), &single->Primary());
}

}  // namespace
