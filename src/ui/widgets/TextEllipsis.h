#pragma once
// A one-line label that never runs past its box: a text too wide for it is cut at the last letter
// that fits and ends with "…". Whoever sets the label's text sets the whole text; the cut is redone
// when the text or the box's width changes. The whole text stays readable here.
#include <string>

#include "platform/core/Component.h"

namespace game {

class TextEllipsis final : public engine::Component {
  ENGINE_COMPONENT(TextEllipsis)
 public:
  void LateUpdate() override { Fit(); }
  // Cuts the label's text to its box now (LateUpdate does this every frame).
  void Fit();
  const std::string& FullText() const { return full_; }

 private:
  std::string full_;
  std::string shown_;  // what this wrote into the label last
  float width_ = -1;   // the box width the cut was made for
};

}  // namespace game
