#pragma once
// The vertex stream of one widget, in its local space (origin at its pivot). Mesh effects rewrite
// it after the widget fills it; the interface system maps it to canvas pixels for drawing.
#include <cstdint>
#include <vector>

#include "platform/render/UiDrawList.h"

namespace engine::ui {

struct UiMesh {
  std::vector<engine::render::UiVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Corners bottom-left, bottom-right, top-right, top-left.
  void AddQuad(engine::Vector2 min, engine::Vector2 max, const engine::render::UiRect& uv, const engine::Color& color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uv.x, uv.y}, color});
    vertices.push_back({{max.x, min.y}, {uv.x + uv.width, uv.y}, color});
    vertices.push_back({{max.x, max.y}, {uv.x + uv.width, uv.y + uv.height}, color});
    vertices.push_back({{min.x, max.y}, {uv.x, uv.y + uv.height}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void AddTriangle(const engine::render::UiVertex& p, const engine::render::UiVertex& q, const engine::render::UiVertex& r) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(p);
    vertices.push_back(q);
    vertices.push_back(r);
    indices.insert(indices.end(), {base, base + 1, base + 2});
  }
};

}  // namespace engine::ui
