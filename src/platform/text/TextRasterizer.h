#pragma once
// Draws a laid-out text into a CPU picture by copying its glyphs out of the atlas: what the GPU
// would show, for checks without a window and for pictures made from text.
#include "platform/render/Texture.h"

namespace engine::text {

class GlyphAtlas;
class TextLayout;

// Paints the layout's glyphs (alpha only) into target, an R8 picture of the box size in pixels
// (box units × pixelScale). Returns the number of glyph bitmaps drawn.
int RasterizeLayout(const TextLayout& layout, const GlyphAtlas& atlas, float pixelScale, engine::render::Texture& target);

}  // namespace engine::text
