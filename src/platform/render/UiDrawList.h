#pragma once
// What the interface layer draws in one frame, in order: textured, coloured quads and triangle
// lists (text meshes after their effects), in canvas pixels with the origin at the bottom left.
// The renderer draws it after every 3D camera, stretched over the whole window, with alpha blending.
//
// The interface layer clears and refills it each frame; its vectors keep their capacity, so a
// frame of the same size allocates nothing. The renderer draws the list given to
// RenderSystem::SetUiDrawList, then its own RenderSystem::UiList().
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine::render {

class Texture;

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // canvas pixels, (x, y) is the bottom-left corner
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

struct UiVertex {
  engine::Vector2 position;  // canvas pixels
  engine::Vector2 uv;        // (0, 0) bottom left of the texture, (1, 1) top right
  engine::Color color;       // multiplies the texture
};

// A textured quad. A null texture draws the colour alone.
struct UiQuad {
  UiRect rect;
  const Texture* texture = nullptr;
  UiRect uv{0, 0, 1, 1};  // part of the texture shown, in texture coordinates
  engine::Color color;
  const UiRect* clip = nullptr;  // nothing outside it is drawn; null: no clip
};

// A run of triangles that share one texture and one clip, in draw order.
struct UiDrawCommand {
  const Texture* texture = nullptr;
  bool hasClip = false;
  UiRect clip;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class UiDrawList {
 public:
  // Empties the list and sets the canvas size it is drawn in (usually the window's pixel size).
  // A size of 0 means "the window's size".
  void Clear(float canvasWidth = 0, float canvasHeight = 0);
  float CanvasWidth() const { return canvasWidth_; }
  float CanvasHeight() const { return canvasHeight_; }

  void AddQuad(const UiQuad& quad);
  // A quad of four arbitrary corners (bottom-left, bottom-right, top-right, top-left), for turned
  // or skewed widgets; uv as in UiQuad.
  void AddQuad(const engine::Vector2 (&corners)[4], const Texture* texture, const UiRect& uv, const engine::Color& color,
               const UiRect* clip = nullptr);
  // Triangles given by indices into vertices (three per triangle), e.g. a text mesh. An index
  // outside the vertices drops the whole call with a log line.
  void AddTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices, const Texture* texture,
                    const UiRect* clip = nullptr);

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<UiDrawCommand>& Commands() const { return commands_; }
  bool Empty() const { return commands_.empty(); }

 private:
  // Starts a new command unless the last one has the same texture and clip.
  UiDrawCommand& CommandFor(const Texture* texture, const UiRect* clip);

  float canvasWidth_ = 0, canvasHeight_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiDrawCommand> commands_;
};

}  // namespace engine::render
