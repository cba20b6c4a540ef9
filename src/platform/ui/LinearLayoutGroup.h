#pragma once
// Lines up the active children of its object in sibling order, top to bottom (vertical) or left to
// right (horizontal), with padding and spacing. Base of the vertical and horizontal groups.
#include "platform/core/Component.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LinearLayoutGroup : public engine::Component {
 public:
  Padding padding;
  float spacing = 0;
  engine::text::TextAnchor childAlignment = engine::text::TextAnchor::UpperLeft;
  // Whether the group sets the children's size on each axis (to their preferred size), and whether
  // it stretches them to fill the space left on that axis.
  bool controlChildWidth = true, controlChildHeight = true;
  bool forceExpandWidth = true, forceExpandHeight = false;

  bool Vertical() const { return vertical_; }
  // The size the children need, padding included (canvas units).
  engine::Vector2 PreferredSize() const;
  // Places the children inside the group's laid-out rect; done by the interface system.
  void Arrange(const RectTransform& self) const;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) { forceExpandWidth = false, forceExpandHeight = true; }
};

}  // namespace engine::ui
