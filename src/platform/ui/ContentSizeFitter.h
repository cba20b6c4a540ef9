#pragma once
// Sizes its rect to what it holds: the preferred size of the layout group or the text on its object
// (a scroll list's content that grows with its rows, a label's background).
#include "platform/core/Component.h"

namespace engine::ui {

class RectTransform;

class ContentSizeFitter : public engine::Component {
  ENGINE_COMPONENT(ContentSizeFitter)
 public:
  bool fitWidth = false;
  bool fitHeight = true;
  // Sets the rect's size delta on the fitted axes; done by the interface system before layout.
  void Fit(RectTransform& rect) const;
};

}  // namespace engine::ui
