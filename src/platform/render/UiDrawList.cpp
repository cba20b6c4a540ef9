/*
 * Collects one frame of interface drawing as shared vertex and index arrays plus commands that
 * each cover a run of indices. Both ways of adding geometry first ask CommandFor for the command
 * to extend, then append vertices and indices and raise its indexCount. Clear starts the next
 * frame.
 */
#include "platform/render/UiDrawList.h"

#include "platform/core/Log.h"

namespace engine::render {

void UiDrawList::Clear(float canvasWidth, float canvasHeight) {
  canvasWidth_ = canvasWidth;
  canvasHeight_ = canvasHeight;
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

UiDrawCommand& UiDrawList::CommandFor(const Texture* texture, const UiRect* clip) {
  if (!commands_.empty()) {
    UiDrawCommand& last = commands_.back();
    // The clip is compared by value, so callers may pass different pointers to equal rects and
    // still share a command. Only the last command is tried: joining an earlier one would change
    // the draw order.
    const bool sameClip = clip ? (last.hasClip && last.clip == *clip) : !last.hasClip;
    if (last.texture == texture && sameClip) return last;
  }
  UiDrawCommand& command = commands_.emplace_back();
  command.texture = texture;
  command.hasClip = clip != nullptr;
  if (clip) command.clip = *clip;
  // The run begins at the current end of indices_, so this must be called before the new indices
  // are appended. The returned reference holds only until the next command is added.
  command.firstIndex = static_cast<uint32_t>(indices_.size());
  return command;
}

void UiDrawList::AddQuad(const UiQuad& quad) {
  const UiRect& r = quad.rect;
  const engine::Vector2 corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  AddQuad(corners, quad.texture, quad.uv, quad.color, quad.clip);
}

void UiDrawList::AddQuad(const engine::Vector2 (&corners)[4], const Texture* texture, const UiRect& uv,
                         const engine::Color& color, const UiRect* clip) {
  UiDrawCommand& command = CommandFor(texture, clip);
  const auto base = static_cast<uint32_t>(vertices_.size());
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  vertices_.push_back({corners[0], {u0, v0}, color});
  vertices_.push_back({corners[1], {u1, v0}, color});
  vertices_.push_back({corners[2], {u1, v1}, color});
  vertices_.push_back({corners[3], {u0, v1}, color});
  // Two triangles sharing the diagonal from corner 0 to corner 2. A second quad has base 4 and
  // gives 4, 5, 6, 4, 6, 7.
  const uint32_t quadIndices[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quadIndices, quadIndices + 6);
  command.indexCount += 6;
}

void UiDrawList::AddTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                              const Texture* texture, const UiRect* clip) {
  // Returning here avoids leaving a command with no triangles.
  if (indices.empty()) return;
  if (indices.size() % 3 != 0) {
    engine::Log::Errorf("UiDrawList: %zu indices do not make whole triangles; dropped", indices.size());
    return;
  }
  // All indices are checked before anything is appended, so a refused call leaves the list as it
  // was.
  for (uint32_t index : indices) {
    if (index >= vertices.size()) {
      engine::Log::Errorf("UiDrawList: index %u outside %zu vertices; triangles dropped", index, vertices.size());
      return;
    }
  }
  UiDrawCommand& command = CommandFor(texture, clip);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // The caller's indices count from its own first vertex; adding base moves them to where those
  // vertices now sit.
  for (uint32_t index : indices) indices_.push_back(base + index);
  command.indexCount += static_cast<uint32_t>(indices.size());
}

}  // namespace engine::render
