/*
 * Checks the drawn flags by sampling single pixels instead of comparing whole pictures. For each
 * probe a flag is drawn, a point given in fractions is turned into a pixel, and the colour there
 * must lie near the wanted one. Codes just outside the range and the full set of sprites are
 * checked after the probes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/Flags.h"
#include "platform/ui/Sprite.h"
#include "state/LangText.h"

namespace game {
namespace {

struct Rgb {
  float r, g, b;
};

// The colour at a point given as fractions of the flag (0, 0 top-left).
Rgb At(const engine::render::Texture& flag, float u, float v) {
  // Scaling by the size minus one keeps a fraction of 1 on the last pixel instead of one past it.
  // The cast drops the remainder: were the width 100, u = 0.5 would give 49.5 and so column 49.
  const engine::Color c =
      flag.GetPixel(static_cast<int>(u * (kFlagWidth - 1)), static_cast<int>(v * (kFlagHeight - 1)));
  return {c.r, c.g, c.b};
}

// Each channel must differ by less than 0.12: against 0.85, 0.95 passes and 1.0 fails.
bool Near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) < 0.12f && std::abs(a.g - b.g) < 0.12f && std::abs(a.b - b.b) < 0.12f;
}

TEST(Flags, EachLanguageHasItsOwnRecognisableFlag) {
  const Rgb white{1, 1, 1}, red{0.85f, 0.1f, 0.15f}, blue{0, 0.2f, 0.6f}, yellow{1, 0.85f, 0}, black{0, 0, 0};
  struct Probe {
    int language;
    float u, v;
    Rgb colour;
  };
  // Every language has two points of clearly different colours, so a flag filled with a single
  // colour fails at least one of them.
  const Probe probes[] = {
      {kLangEnglish, 0.5f, 0.5f, {0.78f, 0.06f, 0.18f}},
      {kLangEnglish, 0.3f, 0.94f, {0, 0.14f, 0.49f}},
      {kLangRussian, 0.5f, 0.1f, white},
      {kLangRussian, 0.5f, 0.9f, red},
      {kLangFrench, 0.1f, 0.5f, {0, 0.14f, 0.58f}},
      {kLangFrench, 0.5f, 0.5f, white},
      {kLangGerman, 0.5f, 0.1f, black},
      {kLangGerman, 0.5f, 0.9f, {1, 0.81f, 0}},
      {kLangSpanish, 0.7f, 0.5f, {0.98f, 0.77f, 0}},
      {kLangSpanish, 0.5f, 0.1f, {0.67f, 0.08f, 0.11f}},
      {kLangPortuguese, 0.1f, 0.5f, {0, 0.4f, 0}},
      {kLangPortuguese, 0.9f, 0.5f, {1, 0, 0}},
      {kLangArabic, 0.1f, 0.9f, {0, 0.42f, 0.21f}},
      {kLangArabic, 0.5f, 0.62f, white},
      {kLangJapanese, 0.5f, 0.5f, {0.74f, 0, 0.18f}},
      {kLangJapanese, 0.1f, 0.1f, white},
      {kLangKorean, 0.5f, 0.3f, {0.8f, 0.05f, 0.2f}},
      {kLangKorean, 0.5f, 0.7f, blue},
      {kLangChinese, 0.17f, 0.25f, yellow},
      {kLangChinese, 0.8f, 0.8f, {0.93f, 0.11f, 0.14f}},
      {kLangVietnamese, 0.5f, 0.5f, yellow},
      {kLangVietnamese, 0.1f, 0.1f, {0.85f, 0.15f, 0.11f}},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "language " << p.language << " at " << p.u << ", " << p.v);
    const auto flag = DrawLanguageFlag(p.language);
    ASSERT_NE(flag, nullptr);
    const Rgb seen = At(*flag, p.u, p.v);
    EXPECT_TRUE(Near(seen, p.colour)) << seen.r << " " << seen.g << " " << seen.b;
  }
  // Valid codes run from 0 to kLanguageCount - 1, and the neighbours on both sides give null.
  EXPECT_EQ(DrawLanguageFlag(-1), nullptr);
  EXPECT_EQ(DrawLanguageFlag(kLanguageCount), nullptr);

  const auto flags = MakeLanguageFlags();
  ASSERT_EQ(flags.size(), static_cast<size_t>(kLanguageCount));
  for (const auto& sprite : flags) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->Width(), kFlagWidth);
  }
}

}  // namespace
}  // namespace game
