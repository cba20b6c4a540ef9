/*
 * Builds the mesh of a picture that may be shown only in part. The setters store a value and mark
 * the graphic dirty; FillMesh reads those values, fits the rect to the sprite and adds a whole
 * quad, a cut quad or a pie. Pies go through AddPie, which takes its end points from Boundary and
 * turns every point into a textured vertex through Quad, so position and texture stay matched.
 * Angles are degrees counter-clockwise from the right with y up, so a clockwise fill has a
 * negative sweep.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::ui {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Holds references to the rect and uv, so both must outlive it; FillMesh keeps them as locals for
// the whole call.
struct Quad {
  const Rect& rect;
  const engine::render::UiRect& uv;
  engine::Color color;

  // Maps a point by its share of the rect: a quarter of the way across gives u = 0.25 and uv.x +
  // 0.25 * uv.width. A side without length gives 0 instead of a division by zero.
  engine::render::UiVertex Vertex(engine::Vector2 p) const {
    const float u = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
    const float v = rect.height > 0 ? (p.y - rect.y) / rect.height : 0;
    return {p, {uv.x + u * uv.width, uv.y + v * uv.height}, color};
  }
};

// Where a ray from centre at angle (degrees) leaves the rect.
engine::Vector2 Boundary(const Rect& rect, engine::Vector2 centre, float degrees) {
  const engine::Vector2 dir(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
  float t = std::numeric_limits<float>::max();
  constexpr float kEpsilon = 1e-6f;
  // The nearest side ahead of the ray wins. Without kEpsilon the cosine of 90 degrees, a tiny
  // negative float, would count as leftward, and a centre on the left edge would get t = 0 instead
  // of reaching the top.
  if (dir.x > kEpsilon) t = std::min(t, (rect.x + rect.width - centre.x) / dir.x);
  if (dir.x < -kEpsilon) t = std::min(t, (rect.x - centre.x) / dir.x);
  if (dir.y > kEpsilon) t = std::min(t, (rect.y + rect.height - centre.y) / dir.y);
  if (dir.y < -kEpsilon) t = std::min(t, (rect.y - centre.y) / dir.y);
  return centre + dir * std::max(0.0f, t);
}

// The part of the rect swept by a ray turning from start by sweep degrees around centre, as a fan.
void AddPie(UiMesh& mesh, const Quad& quad, engine::Vector2 centre, float start, float sweep) {
  const Rect& rect = quad.rect;
  const float length = std::fabs(sweep);
  if (length <= 0) return;
  const float direction = sweep < 0 ? -1.0f : 1.0f;
  // Room for the start, up to four corners and the end.
  std::array<engine::Vector2, 6> points{};
  size_t count = 0;
  points[count++] = Boundary(rect, centre, start);
  // Corners passed on the way, in sweep order.
  std::array<std::pair<float, engine::Vector2>, 4> corners{};
  size_t cornerCount = 0;
  const engine::Vector2 cornerPoints[4] = {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
  for (const auto& corner : cornerPoints) {
    const engine::Vector2 toCorner = corner - centre;
    // A centre that sits on this corner has no direction to it.
    if (glm::length(toCorner) < 1e-4f) continue;
    // Degrees from start to the corner, measured the way the sweep turns: start 90, clockwise,
    // corner at 45 gives (45 - 90) * -1 = 45.
    float along = (std::atan2(toCorner.y, toCorner.x) / kDegrees - start) * direction;
    // fmod keeps the sign of its input, so -90 needs the added 360 to become 270.
    along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
    // Corners at either end of the sweep are dropped, since the Boundary points already stand
    // there.
    if (along > 1e-3f && along < length - 1e-3f) corners[cornerCount++] = {along, corner};
  }
  // Insertion sort: at most four corners (and std::sort here trips a false array-bounds warning).
  for (size_t i = 1; i < cornerCount; ++i)
    for (size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) std::swap(corners[j], corners[j - 1]);
  for (size_t i = 0; i < cornerCount; ++i) points[count++] = corners[i].second;
  points[count++] = Boundary(rect, centre, start + sweep);
  const engine::render::UiVertex middle = quad.Vertex(centre);
  for (size_t i = 0; i + 1 < count; ++i) mesh.AddTriangle(middle, quad.Vertex(points[i]), quad.Vertex(points[i + 1]));
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetDirty();
}
void Image::SetType(ImageType type) {
  type_ = type;
  SetDirty();
}
void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetDirty();
}
void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetDirty();
}
void Image::SetFillAmount(float amount) {
  // NaN and infinities become 0; a stored NaN would never equal itself and would defeat the check
  // below.
  amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetDirty();
}
void Image::SetFillClockwise(bool clockwise) {
  fillClockwise_ = clockwise;
  SetDirty();
}
void Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  SetDirty();
}

void Image::FillMesh(UiMesh& mesh, const Rect& laidOut, float) {
  Rect rect = laidOut;
  if (preserveAspect_ && sprite_ && sprite_->rect.height > 0 && rect.height > 0) {
    const float aspect = sprite_->rect.width / sprite_->rect.height;
    // A 200 x 100 rect with a square sprite is too wide: the width becomes 100 and x moves by 50
    // to stay centred.
    if (rect.width / rect.height > aspect) {
      const float width = rect.height * aspect;
      rect.x += (rect.width - width) * 0.5f;
      rect.width = width;
    } else {
      const float height = rect.width / aspect;
      rect.y += (rect.height - height) * 0.5f;
      rect.height = height;
    }
  }
  const engine::render::UiRect uv = sprite_ ? sprite_->Uv() : engine::render::UiRect{0, 0, 1, 1};
  const Quad quad{rect, uv, EffectiveColor()};
  // A full pie equals the whole rect, so AddPie only gets sweeps short of a full turn.
  if (type_ == ImageType::Simple || fillAmount_ >= 1.0f) {
    mesh.AddQuad(rect.Min(), rect.Max(), uv, quad.color);
    return;
  }
  if (fillAmount_ <= 0) return;
  const float f = fillAmount_;
  // Wraps any origin into 0..3, negatives too: -1 becomes 3.
  const int origin = ((fillOrigin_ % 4) + 4) % 4;
  switch (fillMethod_) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      engine::Vector2 low = rect.Min(), high = rect.Max();
      const bool horizontal = fillMethod_ == FillMethod::Horizontal;
      const int axis = horizontal ? 0 : 1;
      const float size = horizontal ? rect.width : rect.height;
      if ((origin & 1) == 0) high[axis] = low[axis] + size * f;
      else low[axis] = high[axis] - size * f;
      // The uv is cut along with the rect, so half a bar shows half the picture, not a squeezed
      // one.
      const engine::render::UiVertex a = quad.Vertex(low), c = quad.Vertex(high);
      mesh.AddQuad(low, high, {a.uv.x, a.uv.y, c.uv.x - a.uv.x, c.uv.y - a.uv.y}, quad.color);
      break;
    }
    case FillMethod::Radial90: {
      const engine::Vector2 centres[4] = {rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
      const float inward[4] = {45, -45, -135, 135};
      // inward points from the corner into the rect; half the quarter turn to either side is the
      // edge where the fill starts. Origin 0 clockwise starts at 45 + 45 = 90, straight up, and
      // turns down to 0.
      const float start = inward[origin] + (fillClockwise_ ? 45.0f : -45.0f);
      AddPie(mesh, quad, centres[origin], start, (fillClockwise_ ? -90.0f : 90.0f) * f);
      break;
    }
    case FillMethod::Radial180: {
      const float cx = rect.x + rect.width * 0.5f, cy = rect.y + rect.height * 0.5f;
      const engine::Vector2 centres[4] = {{cx, rect.y}, {rect.x, cy}, {cx, rect.y + rect.height}, {rect.x + rect.width, cy}};
      const float inward[4] = {90, 0, -90, 180};
      const float start = inward[origin] + (fillClockwise_ ? 90.0f : -90.0f);
      AddPie(mesh, quad, centres[origin], start, (fillClockwise_ ? -180.0f : 180.0f) * f);
      break;
    }
    case FillMethod::Radial360: {
      const float outward[4] = {-90, 180, 90, 0};
      const engine::Vector2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
      AddPie(mesh, quad, centre, outward[origin], (fillClockwise_ ? -360.0f : 360.0f) * f);
      break;
    }
  }
}

}  // namespace engine::ui
