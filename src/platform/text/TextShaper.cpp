/*
 * Splits a paragraph into runs that one face can shape in one direction and script, and hands them
 * to HarfBuzz. Prepare stores a view of the text and fills parallel arrays of face, script and
 * level, one entry per code point; it has to come first. MeasureAdvances then shapes the whole
 * paragraph to give an advance per code point, while ShapeLine shapes one line in its own context.
 * Both share runs_ and buffer_, so the results of one ShapeRun must be read before the next.
 */
#include "platform/text/TextShaper.h"

#include <fribidi.h>

#include <algorithm>

#include "platform/text/Font.h"
#include "platform/text/FontFace.h"

namespace engine::text {
namespace {

bool IsDefaultIgnorable(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
         c == 0x00AD;
}

bool IsMark(hb_unicode_general_category_t category) {
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool IsNeutralScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

}  // namespace

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {
  // Joiners and selectors shape their neighbours but draw nothing themselves.
  hb_buffer_set_flags(buffer_, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

void TextShaper::Prepare(std::u32string_view paragraph, Font& font) {
  text_ = paragraph;
  font_ = &font;
  language_ = font.Language().empty() ? HB_LANGUAGE_INVALID
                                      : hb_language_from_string(font.Language().c_str(), static_cast<int>(font.Language().size()));
  const size_t n = paragraph.size();
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();

  // Scripts: neutral characters (spaces, digits, marks) take the script around them.
  scripts_.resize(n);
  // INVALID marks neutrals that come before any real script; the backward pass fills them. In
  // digits followed by Cyrillic letters the digits become Cyrillic, and text with no real script
  // at all becomes Latin.
  hb_script_t current = HB_SCRIPT_INVALID;
  for (size_t i = 0; i < n; ++i) {
    hb_script_t script = hb_unicode_script(unicode, paragraph[i]);
    if (!IsNeutralScript(script)) current = script;
    scripts_[i] = IsNeutralScript(script) ? current : script;
  }
  hb_script_t following = HB_SCRIPT_LATIN;
  for (size_t i = n; i-- > 0;) {
    if (scripts_[i] == HB_SCRIPT_INVALID) scripts_[i] = following;
    else following = scripts_[i];
  }

  // Faces: neutral characters and marks stay with the face before them when it can draw them,
  // so that a word and the space or accent after it are shaped together.
  faces_.resize(n);
  FontFace* previous = nullptr;
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = paragraph[i];
    const hb_script_t own = hb_unicode_script(unicode, c);
    FontFace* face = nullptr;
    // Ignorables join the previous face without a glyph check: they draw nothing, and a change of
    // face at a joiner would split the run and separate the letters it acts on.
    if (previous && (IsDefaultIgnorable(c) || ((IsNeutralScript(own) || IsMark(hb_unicode_general_category(unicode, c))) &&
                                               previous->HasGlyph(c))))
      face = previous;
    else if (IsDefaultIgnorable(c))
      face = &font.Primary();
    else
      face = font.FaceFor(c);
    faces_[i] = face;
    // A code point without a face leaves previous alone, so neutrals after it can still return to
    // the last usable face.
    if (face) previous = face;
  }

  // Bidirectional levels, the paragraph direction taken from its first strong character.
  bidiTypes_.resize(n);
  bracketTypes_.resize(n);
  levels_.resize(n);
  baseRightToLeft_ = false;
  if (n == 0) return;
  const auto* chars = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  fribidi_get_bidi_types(chars, static_cast<FriBidiStrIndex>(n), bidiTypes_.data());
  fribidi_get_bracket_types(chars, static_cast<FriBidiStrIndex>(n), bidiTypes_.data(), bracketTypes_.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  // FriBidi returns 0 on failure; every level then becomes 0, which shapes the text left to right.
  if (!fribidi_get_par_embedding_levels_ex(bidiTypes_.data(), bracketTypes_.data(), static_cast<FriBidiStrIndex>(n),
                                           &direction, levels_.data()))
    std::fill(levels_.begin(), levels_.end(), 0);
  baseRightToLeft_ = FRIBIDI_IS_RTL(direction);
}

// Cuts [start, end) wherever level, face or script changes, so levels 0 0 1 1 0 with one face and
// script give three runs. Runs with a null face are kept here and skipped by the callers.
void TextShaper::CollectRuns(uint32_t start, uint32_t end) {
  runs_.clear();
  uint32_t i = start;
  while (i < end) {
    Run run{i, i + 1, levels_[i], faces_[i], scripts_[i]};
    while (run.end < end && levels_[run.end] == run.level && faces_[run.end] == run.face &&
           scripts_[run.end] == run.script)
      ++run.end;
    runs_.push_back(run);
    i = run.end;
  }
}

void TextShaper::ShapeRun(const Run& run, uint32_t contextStart, uint32_t contextEnd, int pixelSize) {
  hb_buffer_clear_contents(buffer_);
  // HarfBuzz sees the whole context but shapes only the run, so letters can take their joining
  // forms from neighbours outside it. Cluster values count from contextStart, not from the run's
  // start.
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(text_.data()) + contextStart,
                      static_cast<int>(contextEnd - contextStart), run.start - contextStart,
                      static_cast<int>(run.end - run.start));
  hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, run.script);
  if (language_ != HB_LANGUAGE_INVALID) hb_buffer_set_language(buffer_, language_);
  hb_buffer_guess_segment_properties(buffer_);
  run.face->UseSize(pixelSize);
  hb_shape(run.face->HbFont(), buffer_, nullptr, 0);
}

void TextShaper::MeasureAdvances(int pixelSize, std::vector<float>& advances) {
  advances.assign(text_.size(), 0.0f);
  CollectRuns(0, static_cast<uint32_t>(text_.size()));
  for (const Run& run : runs_) {
    if (!run.face) continue;
    ShapeRun(run, 0, static_cast<uint32_t>(text_.size()), pixelSize);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    for (unsigned g = 0; g < count; ++g) {
      const uint32_t at = infos[g].cluster;  // clusters count from the context start (0)
      // Positions are in 1/64 pixel, so 640 adds 10. Several glyphs of one cluster add up on the
      // same code point, and code points that start no cluster stay at 0.
      if (at < advances.size()) advances[at] += static_cast<float>(positions[g].x_advance) / 64.0f;
    }
  }
}

float TextShaper::ShapeLine(uint32_t start, uint32_t end, int pixelSize, std::vector<ShapedGlyph>& out) {
  CollectRuns(start, end);
  // Visual order of the runs: reverse every stretch at or above each level, from the highest
  // level down to the lowest odd one.
  int8_t highest = 0, lowestOdd = 127;
  for (const Run& run : runs_) {
    highest = std::max(highest, run.level);
    if (run.level & 1) lowestOdd = std::min(lowestOdd, run.level);
  }
  // With run levels 0 1 2 1 0 for A B C D E, level 2 reverses C alone and level 1 reverses B C D,
  // giving A D C B E. Without an odd level, lowestOdd stays 127 and nothing moves.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    size_t i = 0;
    while (i < runs_.size()) {
      if (runs_[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs_.size() && runs_[j].level >= level) ++j;
      std::reverse(runs_.begin() + static_cast<std::ptrdiff_t>(i), runs_.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  float width = 0;
  for (const Run& run : runs_) {
    if (!run.face) continue;
    // The line is the shaping context: letters join within it, not across a line break.
    ShapeRun(run, start, end, pixelSize);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    // HarfBuzz already returns a right-to-left run in visual order, left to right, so glyphs are
    // appended as they come.
    for (unsigned g = 0; g < count; ++g) {
      ShapedGlyph glyph;
      glyph.face = run.face;
      glyph.glyphIndex = infos[g].codepoint;
      // Back to paragraph indices: cluster 3 in a line starting at 40 is code point 43.
      glyph.charIndex = start + infos[g].cluster;
      glyph.xAdvance = static_cast<float>(positions[g].x_advance) / 64.0f;
      glyph.xOffset = static_cast<float>(positions[g].x_offset) / 64.0f;
      glyph.yOffset = static_cast<float>(positions[g].y_offset) / 64.0f;
      width += glyph.xAdvance;
      out.push_back(glyph);
    }
  }
  return width;
}

}  // namespace engine::text
