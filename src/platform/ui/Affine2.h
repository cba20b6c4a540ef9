#pragma once
// A 2D affine map (rotation, scale, translation): from a widget's local space to canvas pixels.
#include "platform/core/Math.h"

namespace engine::ui {

struct Affine2 {
  // [a c tx]
  // [b d ty]
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  engine::Vector2 Apply(engine::Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
  }
  // The inverse; the identity when the map is degenerate (a widget scaled to nothing).
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  bool Degenerate() const { return a * d - b * c == 0; }
  static Affine2 Translate(engine::Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace engine::ui
