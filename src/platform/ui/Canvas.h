#pragma once
// The root of a tree of widgets: scales the reference resolution (480 x 800 unless set) to the
// screen and gives its children a rect in reference units. Canvases draw in sorting order, widgets
// of one canvas in hierarchy order (children after parents). A canvas inside another canvas's tree
// is laid out as part of that tree.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

class Canvas : public engine::Component {
  ENGINE_COMPONENT(Canvas)
 public:
  const engine::Vector2& ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(engine::Vector2 value) { referenceResolution_ = value; }
  // 0 scales by width, 1 by height, between them a blend of the two (in log space).
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float value) { match_ = Clamp01Value(value); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // From the last layout: screen pixels per reference unit and the root rect (reference units).
  float ScaleFactor() const { return scaleFactor_; }
  const Rect& RootRect() const { return rootRect_; }
  const Affine2& RootMatrix() const { return rootMatrix_; }
  void LayoutRoot(int screenWidth, int screenHeight);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Every enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& AllEnabled();

 private:
  static float Clamp01Value(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
  void Unregister();

  engine::Vector2 referenceResolution_{480, 800};
  float match_ = 0.5f;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Rect rootRect_{-240, -400, 480, 800};
  Affine2 rootMatrix_;
};

}  // namespace engine::ui
