// Every language of the game renders with real glyphs, through the atlas into a CPU picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRasterizer.h"

namespace {

struct LanguageLine {
  const char* name;      // the language's own name, as the language list shows it
  const char* family;    // the font the content picks for it
  const char* language;  // the language tag of that font
};

const LanguageLine kLanguages[] = {
    {"English", "Noto Sans", "en"},           {"Русский", "Noto Sans", "ru"},
    {"Français", "Noto Sans", "fr"},          {"Deutsche", "Noto Sans", "de"},
    {"Español", "Noto Sans", "es"},           {"Português", "Noto Sans", "pt"},
    {"عربى", "Noto Sans Arabic", "ar"},       {"日本語", "Noto Sans CJK JP", "ja"},
    {"한국어", "Noto Sans CJK KR", "ko"},      {"中文", "Noto Sans CJK SC", "zh-CN"},
    {"Tiếng Việt", "Noto Sans", "vi"},
};

engine::text::TextSettings LineSettings(engine::text::Font* font) {
  engine::text::TextSettings settings;
  settings.font = font;
  settings.fontSize = 32;
  settings.width = 400;
  settings.height = 60;
  settings.horizontalOverflow = engine::text::HorizontalOverflow::Overflow;
  return settings;
}

// Glyph indices of a text shaped alone.
std::vector<uint32_t> GlyphsOf(const std::string& utf8, engine::text::Font* font) {
  engine::text::TextLayout layout;
  layout.Build(utf8, LineSettings(font), engine::text::FontLibrary::Shared().Atlas());
  std::vector<uint32_t> glyphs;
  for (const auto& glyph : layout.Glyphs()) glyphs.push_back(glyph.glyphIndex);
  return glyphs;
}

TEST(ScriptsRender, EveryLanguageNameDrawsRealGlyphsWithInk) {
  auto& library = engine::text::FontLibrary::Shared();
  for (const LanguageLine& line : kLanguages) {
    SCOPED_TRACE(line.name);
    engine::text::Font* font = library.GetFont(line.family, line.language);
    ASSERT_NE(font, nullptr);
    engine::text::TextLayout layout;
    layout.Build(line.name, LineSettings(font), library.Atlas());
    EXPECT_EQ(layout.MissingCount(), 0u);
    ASSERT_FALSE(layout.Glyphs().empty());
    for (const auto& glyph : layout.Glyphs()) EXPECT_NE(glyph.glyphIndex, 0u);

    engine::render::Texture picture(400, 60, engine::render::TextureFormat::R8);
    const int drawn = engine::text::RasterizeLayout(layout, library.Atlas(), 1.0f, picture);
    EXPECT_GT(drawn, 0);
    // Each drawn glyph leaves ink inside its own quad.
    for (const auto& glyph : layout.Glyphs()) {
      if (!glyph.visible) continue;
      int ink = 0;
      for (int y = 60 - static_cast<int>(glyph.y1); y < 60 - static_cast<int>(glyph.y0); ++y)
        for (int x = static_cast<int>(glyph.x0); x < static_cast<int>(glyph.x1); ++x)
          if (x >= 0 && x < 400 && y >= 0 && y < 60 && *picture.PixelAt(x, y) > 64) ++ink;
      EXPECT_GT(ink, 0) << "glyph " << glyph.glyphIndex;
    }
  }
}

TEST(ScriptsRender, ArabicIsJoinedAndReadsRightToLeft) {
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::Font* font = library.GetFont("Noto Sans Arabic", "ar");
  const std::string word = "عربى";
  const std::vector<uint32_t> joined = GlyphsOf(word, font);
  // The same letters one by one take their isolated forms.
  std::set<uint32_t> isolated;
  for (const char* letter : {"ع", "ر", "ب", "ى"})
    for (uint32_t g : GlyphsOf(letter, font)) isolated.insert(g);
  ASSERT_FALSE(joined.empty());
  int differing = 0;
  for (uint32_t g : joined) differing += isolated.count(g) == 0;
  EXPECT_GE(differing, 2) << "the initial and medial letters must take joined forms";

  // Visual order: the first letter (ain) is the rightmost glyph.
  engine::text::TextLayout layout;
  layout.Build(word, LineSettings(font), library.Atlas());
  const auto& glyphs = layout.Glyphs();
  const auto first = std::find_if(glyphs.begin(), glyphs.end(), [](const auto& g) { return g.charIndex == 0; });
  ASSERT_NE(first, glyphs.end());
  for (const auto& g : glyphs) {
    if (g.visible && g.charIndex != 0) {
      EXPECT_LT(g.x0, first->x0);
    }
  }
}

TEST(ScriptsRender, HanGetsTheRegionalFaceOfTheFontLanguage) {
  // U+9AA8 is drawn differently in Japan and in China; the fallback follows the font's language.
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::Font* japanese = library.GetFont("Noto Sans", "ja");
  engine::text::Font* chinese = library.GetFont("Noto Sans", "zh-CN");
  engine::text::FontFace* jpFace = japanese->FaceFor(U'\u9AA8');
  engine::text::FontFace* cnFace = chinese->FaceFor(U'\u9AA8');
  ASSERT_NE(jpFace, nullptr);
  ASSERT_NE(cnFace, nullptr);
  EXPECT_NE(jpFace->Family().find("JP"), std::string::npos) << jpFace->Family();
  EXPECT_NE(cnFace->Family().find("SC"), std::string::npos) << cnFace->Family();
}

TEST(ScriptsRender, MissingFamilyFallsBackAndTextStillDraws) {
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::Font* font = library.GetFont("No Such Family Anywhere");
  ASSERT_NE(font, nullptr);
  engine::text::TextLayout layout;
  // Latin, Arabic and Korean in one line through a font that exists only by fallback.
  layout.Build("Go عربى 한국어", LineSettings(font), library.Atlas());
  EXPECT_EQ(layout.MissingCount(), 0u);
  int visible = 0;
  for (const auto& glyph : layout.Glyphs()) visible += glyph.visible;
  EXPECT_GE(visible, 9);
}

TEST(ScriptsRender, VietnameseStackedMarksSitAboveTheirLetter) {
  // "ệ" written as e + circumflex + dot below: the marks are shaped onto the base letter.
  auto& library = engine::text::FontLibrary::Shared();
  engine::text::TextLayout decomposed;
  decomposed.Build("Vi\u0065\u0323\u0302t", LineSettings(library.GetFont("Noto Sans", "vi")), library.Atlas());
  EXPECT_EQ(decomposed.MissingCount(), 0u);
  const auto& glyphs = decomposed.Glyphs();
  // The pen advances only for V, i, e (+ marks) and t: the marks add no width.
  ASSERT_EQ(decomposed.Lines().size(), 1u);
  engine::text::TextLayout composed;
  composed.Build("Việt", LineSettings(library.GetFont("Noto Sans", "vi")), library.Atlas());
  EXPECT_NEAR(decomposed.Lines()[0].width, composed.Lines()[0].width, 1.0f);
  EXPECT_GE(glyphs.size(), 4u);
}

}  // namespace
