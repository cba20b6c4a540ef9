#pragma once
// A label: UTF-8 text with font, size, colour, the <color=…> markup, line breaks, alignment,
// wrap or overflow, truncation and best fit. Its layout is cached and redone only when the text,
// a setting, the rect or the screen scale changed; a change of colour alone only recolours.
#include <string>
#include <string_view>

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace engine::text {
class Font;
}

namespace engine::ui {

class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  Text();
  Text(const Text& other);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view value);
  engine::text::Font* GetFont() const { return settings_.font; }
  void SetFont(engine::text::Font* font);
  float FontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  engine::text::TextAnchor Alignment() const { return settings_.alignment; }
  void SetAlignment(engine::text::TextAnchor alignment);
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  engine::text::HorizontalOverflow HorizontalOverflowMode() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(engine::text::HorizontalOverflow mode);
  engine::text::VerticalOverflow VerticalOverflowMode() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(engine::text::VerticalOverflow mode);
  bool RichText() const { return settings_.richText; }
  void SetRichText(bool value);
  bool BestFit() const { return settings_.bestFit; }
  void SetBestFit(bool value, float minSize = 10, float maxSize = 40);

  // The layout for the current rect (laid out now if stale): glyphs, lines, spans, sizes.
  const engine::text::TextLayout& Layout();
  float PreferredWidth();
  float PreferredHeight();

  const engine::render::Texture* MainTexture() const override;

 protected:
  void FillMesh(UiMesh& mesh, const Rect& rect, float pixelScale) override;
  bool OutsideStateChanged(float pixelScale) override;

 private:
  void MarkLayoutStale() {
    layoutStale_ = true;
    SetDirty();
  }
  void EnsureLayout(const Rect& rect, float pixelScale);

  std::string text_;
  engine::text::TextSettings settings_;
  engine::text::TextLayout layout_;
  bool layoutStale_ = true;
  float laidScale_ = 0;
  float laidWidth_ = -1, laidHeight_ = -1;
};

}  // namespace engine::ui
