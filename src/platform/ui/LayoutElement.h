#pragma once
// Sizes a layout group gives this child; a negative value means "not set" (the rect's own size counts).
#include "platform/core/Component.h"

namespace engine::ui {

class LayoutElement : public engine::Component {
  ENGINE_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  float PreferredHeight() const { return preferredHeight; }
  void SetPreferredHeight(float value) { preferredHeight = value; }
  float PreferredWidth() const { return preferredWidth; }
  void SetPreferredWidth(float value) { preferredWidth = value; }
};

}  // namespace engine::ui
