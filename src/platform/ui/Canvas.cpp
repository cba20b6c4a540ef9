/*
 * Keeps the list of enabled canvases and computes a root's scale, rect and matrix from the screen
 * size. Enabling adds a canvas once, and both disabling and destroying remove it, so the raw
 * pointers in the list do not outlive their canvas.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::AllEnabled() { return Registry(); }

void Canvas::OnEnable() {
  auto& all = Registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Canvas::Unregister() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::OnDisable() { Unregister(); }
void Canvas::OnDestroy() { Unregister(); }

void Canvas::LayoutRoot(int screenWidth, int screenHeight) {
  const float width = static_cast<float>(std::max(1, screenWidth));
  const float height = static_cast<float>(std::max(1, screenHeight));
  const float byWidth = referenceResolution_.x > 0 ? width / referenceResolution_.x : 1;
  const float byHeight = referenceResolution_.y > 0 ? height / referenceResolution_.y : 1;
  // Blending the logarithms gives a weighted geometric mean: a 960 x 800 screen against 480 x 800
  // with match 0.5 has ratios 2 and 1 and a scale of about 1.41.
  scaleFactor_ = std::exp2(std::log2(byWidth) * (1 - match_) + std::log2(byHeight) * match_);
  // The root rect fills the screen, its pivot (the origin) in the middle.
  const float w = width / scaleFactor_, h = height / scaleFactor_;
  rootRect_ = {-w * 0.5f, -h * 0.5f, w, h};
  // Scales first, then moves the origin to the screen centre, so the corner (-w/2, -h/2) lands on
  // (0, 0).
  rootMatrix_ = Affine2::Translate({width * 0.5f, height * 0.5f}) * Affine2::Scale(scaleFactor_, scaleFactor_);
  if (auto* rect = Owner().GetComponent<RectTransform>()) rect->LayoutAsRoot(rootRect_, rootMatrix_, this);
}

}  // namespace engine::ui
