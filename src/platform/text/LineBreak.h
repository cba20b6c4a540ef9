#pragma once
// Where a line may break: after spaces, and between the characters of Chinese and Japanese, which
// use no spaces (but never before closing or after opening punctuation).
#include <string_view>

namespace engine::text {

bool IsBreakingSpace(char32_t c);
// May a line start at paragraph[index] (index > 0)?
bool CanBreakBefore(std::u32string_view paragraph, size_t index);

}  // namespace engine::text
