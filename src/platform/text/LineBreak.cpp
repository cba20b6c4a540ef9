/*
 * Decides where a line may start by looking at the character at an index and the one or two before
 * it. CanBreakBefore applies its rules in order: spaces first, then hyphens, then ideographs with
 * their punctuation. The helpers only classify single code points, and nothing is stored between
 * calls.
 */
#include "platform/text/LineBreak.h"

namespace engine::text {
namespace {

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FFF) ||   // radicals
         (c >= 0x3000 && c <= 0x30FF) ||   // punctuation, kana
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsClosing(char32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF01: case 0xFF1F:
    case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x3009: case 0x300B: case 0x3015: case 0x30FC:
    case 0x3005: case 0x309D: case 0x309E: case 0x30FD: case 0x30FE: case 0x30FB:
    case '.': case ',': case '!': case '?': case ':': case ';': case ')': case ']': case '}':
      return true;
    default:
      return false;
  }
}

bool IsOpening(char32_t c) {
  switch (c) {
    case 0xFF08: case 0x300C: case 0x300E: case 0x3010: case 0x3008: case 0x300A: case 0x3014:
    case '(': case '[': case '{':
      return true;
    default:
      return false;
  }
}

}  // namespace

// No-break spaces such as 0xA0, 0x2007 and 0x202F are left out, so they hold their neighbours
// together.
bool IsBreakingSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) || c == 0x2008 || c == 0x2009 || c == 0x200A || c == 0x205F; }

bool CanBreakBefore(std::u32string_view paragraph, size_t index) {
  if (index == 0 || index >= paragraph.size()) return false;
  const char32_t before = paragraph[index - 1];
  const char32_t at = paragraph[index];
  // A run of spaces stays with the line before it: "a  b" can break only at index 3.
  if (IsBreakingSpace(at)) return false;
  if (IsBreakingSpace(before)) return true;
  // "well-known" can break at index 5, but the minus of "x -5" stays with its digit.
  if (before == '-' && index >= 2 && !IsBreakingSpace(paragraph[index - 2])) return true;
  // One ideographic neighbour is enough, so a Latin word can also be parted from the kanji beside
  // it.
  if ((IsIdeographic(at) || IsIdeographic(before)) && !IsClosing(at) && !IsOpening(before)) return true;
  return false;
}

}  // namespace engine::text
