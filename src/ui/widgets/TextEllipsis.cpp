/*
 * Shortens a label by measuring trial texts in the label itself. Fit compares the label with its
 * own last output to notice new text, then measures again only if the text or the width has
 * changed.
 */
#include "ui/widgets/TextEllipsis.h"

#include "platform/core/GameObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void TextEllipsis::Fit() {
  auto* label = Owner().GetComponent<engine::ui::Text>();
  const auto* rect = Owner().GetComponent<engine::ui::RectTransform>();
  if (!label || !rect) return;
  if (label->GetText() != shown_) {
    full_ = label->GetText();
    shown_ = full_;
    // No real width equals -1, so new text is fitted even in an unchanged box.
    width_ = -1;
  }
  const float width = rect->Width();
  if (width <= 0 || width == width_) return;
  width_ = width;

  label->SetText(full_);
  if (label->PreferredWidth() <= width) {
    shown_ = full_;
    return;
  }
  // The longest start of the text that fits with the ellipsis after it.
  std::u32string letters;
  // Cutting between decoded code points keeps a multi-byte letter from being split.
  engine::text::DecodeUtf8(full_, letters);
  std::string best = "…";
  size_t low = 0, high = letters.size();
  while (low < high) {
    // Rounds up so that the search always advances: with low 1 and high 2 it tries 2, whereas
    // rounding down would retry 1 forever.
    const size_t count = (low + high + 1) / 2;
    size_t end = count;
    while (end > 0 && letters[end - 1] == U' ') --end;
    std::string candidate = engine::text::EncodeUtf8(std::u32string_view(letters).substr(0, end)) + "…";
    label->SetText(candidate);
    if (label->PreferredWidth() <= width) {
      best = std::move(candidate);
      low = count;
    } else {
      high = count - 1;
    }
  }
  label->SetText(best);
  shown_ = best;
}

}  // namespace game
