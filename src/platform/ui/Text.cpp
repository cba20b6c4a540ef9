/*
 * Lays a string out into glyphs and turns them into quads that sample the shared glyph atlas.
 * Setters only store a value and mark the layout stale; the work waits for EnsureLayout, reached
 * from FillMesh when the mesh is built and from Layout when a size is asked for. The result is
 * reused while text, settings, rect size, pixel scale and atlas generation stay the same.
 */
#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

Text::Text() { settings_.color = {1, 1, 1, 1}; }

// The layout cache is not copied: a copy lays itself out when first drawn.
Text::Text(const Text& other) : Graphic(other), text_(other.text_), settings_(other.settings_) {}

void Text::SetText(std::string_view value) {
  // An unchanged string keeps the layout, so setting the same text every frame costs only a
  // comparison.
  if (value == text_) return;
  text_.assign(value);
  MarkLayoutStale();
}
void Text::SetFont(engine::text::Font* font) {
  if (font == settings_.font) return;
  settings_.font = font;
  MarkLayoutStale();
}
void Text::SetFontSize(float size) {
  if (size == settings_.fontSize) return;
  settings_.fontSize = size;
  MarkLayoutStale();
}
void Text::SetAlignment(engine::text::TextAnchor alignment) {
  settings_.alignment = alignment;
  MarkLayoutStale();
}
void Text::SetLineSpacing(float spacing) {
  settings_.lineSpacing = spacing;
  MarkLayoutStale();
}
void Text::SetHorizontalOverflow(engine::text::HorizontalOverflow mode) {
  settings_.horizontalOverflow = mode;
  MarkLayoutStale();
}
void Text::SetVerticalOverflow(engine::text::VerticalOverflow mode) {
  settings_.verticalOverflow = mode;
  MarkLayoutStale();
}
void Text::SetRichText(bool value) {
  settings_.richText = value;
  MarkLayoutStale();
}
void Text::SetBestFit(bool value, float minSize, float maxSize) {
  settings_.bestFit = value;
  settings_.minSize = minSize;
  settings_.maxSize = maxSize;
  MarkLayoutStale();
}

void Text::EnsureLayout(const Rect& rect, float pixelScale) {
  engine::text::GlyphAtlas& atlas = engine::text::FontLibrary::Shared().Atlas();
  // The glyphs hold uv rects into the atlas, so a layout from another atlas generation is not
  // reused, even for unchanged text.
  if (!layoutStale_ && laidScale_ == pixelScale && laidWidth_ == rect.width && laidHeight_ == rect.height &&
      layout_.AtlasGeneration() == atlas.Generation())
    return;
  settings_.width = rect.width;
  settings_.height = rect.height;
  settings_.pixelScale = pixelScale;
  layout_.Build(text_, settings_, atlas);
  layoutStale_ = false;
  laidScale_ = pixelScale;
  laidWidth_ = rect.width;
  laidHeight_ = rect.height;
}

const engine::text::TextLayout& Text::Layout() {
  const RectTransform* rect = Owner().GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
  // Without a rect the text is laid out in 100 x 30 units, and without a canvas at scale 1. If
  // FillMesh then comes with other numbers, EnsureLayout builds again.
  EnsureLayout(rect ? rect->LocalRect() : Rect{0, 0, 100, 30}, canvas ? canvas->ScaleFactor() : 1.0f);
  return layout_;
}

// Builds the layout first if needed, so the rect's current size is an input here.
float Text::PreferredWidth() { return Layout().PreferredWidth(); }
float Text::PreferredHeight() { return Layout().PreferredHeight(); }

const engine::render::Texture* Text::MainTexture() const { return &engine::text::FontLibrary::Shared().Atlas().Texture(); }

bool Text::OutsideStateChanged(float) {
  // Catches an atlas change, which no setter of this class would report.
  return layout_.AtlasGeneration() != engine::text::FontLibrary::Shared().Atlas().Generation();
}

void Text::FillMesh(UiMesh& mesh, const Rect& rect, float pixelScale) {
  EnsureLayout(rect, pixelScale);
  const engine::Color base = EffectiveColor();
  const engine::text::MarkedText& marked = layout_.Marked();
  for (const engine::text::LaidGlyph& glyph : layout_.Glyphs()) {
    if (!glyph.visible) continue;
    // Markup colours replace the label's colour; the label's alpha (a fade) still applies.
    engine::Color color = base;
    // 0 means no markup colour, so the numbers start at one: 3 stands for spans[2].
    const uint16_t span = glyph.charIndex < marked.colorOf.size() ? marked.colorOf[glyph.charIndex] : 0;
    if (span != 0) {
      color = marked.spans[span - 1].color;
      color.a *= base.a;
    }
    // Glyph corners count from the rect's bottom-left corner: with rect.x at -50, an x0 of 10
    // lands at -40.
    mesh.AddQuad({rect.x + glyph.x0, rect.y + glyph.y0}, {rect.x + glyph.x1, rect.y + glyph.y1}, glyph.uv, color);
  }
}

}  // namespace engine::ui
