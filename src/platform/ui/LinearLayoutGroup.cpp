/*
 * Computes the size a row or column of children needs and places them in it. PreferredSize and
 * Arrange both pick children through LaidOutChild and size them through PreferredOf, so they agree
 * on who counts and how much each one asks for. Arrange calls PreferredSize to find the free
 * space, then walks the children with a cursor and writes their anchors, size and position.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace engine::ui {
namespace {

// A child counts when it is active, has a rect and does not opt out.
RectTransform* LaidOutChild(const engine::GameObject& child) {
  if (!child.ActiveSelf()) return nullptr;
  RectTransform* rect = child.GetComponent<RectTransform>();
  if (!rect) return nullptr;
  if (const auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->ignoreLayout)
    return nullptr;
  return rect;
}

engine::Vector2 PreferredOf(const RectTransform& rect) {
  engine::Vector2 size = rect.SizeDelta();
  // Stretched children have no size of their own on that axis beyond the delta; use the last layout.
  if (rect.AnchorMin().x != rect.AnchorMax().x) size.x = rect.Width();
  if (rect.AnchorMin().y != rect.AnchorMax().y) size.y = rect.Height();
  if (const auto* element = rect.Owner().GetComponent<LayoutElement>(); element && element->Enabled()) {
    // Zero is a real size here; only a negative value leaves the rect's own.
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
  }
  return size;
}

}  // namespace

// Adds up sizes along the line and takes the largest across it. Three children 20 high with
// spacing 5 and padding 10 above and below need 60 + 10 + 20 = 90.
engine::Vector2 LinearLayoutGroup::PreferredSize() const {
  const int along = vertical_ ? 1 : 0, across = 1 - along;
  engine::Vector2 size{0, 0};
  int count = 0;
  const engine::GameObject& self = Owner();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    RectTransform* child = LaidOutChild(*self.GetChild(i));
    if (!child) continue;
    const engine::Vector2 preferred = PreferredOf(*child);
    size[along] += preferred[along];
    size[across] = std::max(size[across], preferred[across]);
    ++count;
  }
  if (count > 1) size[along] += spacing * static_cast<float>(count - 1);
  size.x += padding.left + padding.right;
  size.y += padding.top + padding.bottom;
  return size;
}

void LinearLayoutGroup::Arrange(const RectTransform& selfRect) const {
  const Rect& rect = selfRect.LocalRect();
  const float innerWidth = std::max(0.0f, rect.width - padding.left - padding.right);
  const float innerHeight = std::max(0.0f, rect.height - padding.top - padding.bottom);
  const engine::GameObject& self = Owner();
  // Relies on the anchors being numbered in rows of three: value 5 is row 1, column 2.
  const int row = static_cast<int>(childAlignment) / 3, column = static_cast<int>(childAlignment) % 3;

  // Space along the line that the children leave free: shared out or used to align them.
  const engine::Vector2 preferred = PreferredSize();
  const float used = vertical_ ? preferred.y - padding.top - padding.bottom : preferred.x - padding.left - padding.right;
  // Negative when the children do not fit; then nothing is stretched or shifted and the line runs
  // past the end.
  const float free = (vertical_ ? innerHeight : innerWidth) - used;
  const bool expand = vertical_ ? forceExpandHeight && controlChildHeight : forceExpandWidth && controlChildWidth;
  int count = 0;
  for (size_t i = 0; i < self.ChildCount(); ++i) count += LaidOutChild(*self.GetChild(i)) != nullptr;
  const float extraEach = expand && free > 0 && count > 0 ? free / static_cast<float>(count) : 0;
  float cursor = 0;
  if (!expand && free > 0) {
    const int position = vertical_ ? row : column;  // 0 start, 1 middle, 2 end
    // With 110 free, the start, middle and end positions begin at 0, 55 and 110.
    cursor = free * static_cast<float>(position) * 0.5f;
  }

  for (size_t i = 0; i < self.ChildCount(); ++i) {
    RectTransform* child = LaidOutChild(*self.GetChild(i));
    if (!child) continue;
    engine::Vector2 size = PreferredOf(*child);
    if (vertical_) {
      if (controlChildHeight) size.y += extraEach;
      if (controlChildWidth && forceExpandWidth) size.x = innerWidth;
    } else {
      if (controlChildWidth) size.x += extraEach;
      if (controlChildHeight && forceExpandHeight) size.y = innerHeight;
    }
    // Comes after the stretching so that an axis the group does not control keeps its current
    // size. Width and Height must be read before the anchors change below.
    if (!controlChildWidth) size.x = child->Width();
    if (!controlChildHeight) size.y = child->Height();
    // Offsets of the child's top-left corner from the inner area's top-left corner.
    float x, y;
    if (vertical_) {
      y = cursor;
      x = (innerWidth - size.x) * static_cast<float>(column) * 0.5f;
      cursor += size.y + spacing;
    } else {
      x = cursor;
      y = (innerHeight - size.y) * static_cast<float>(row) * 0.5f;
      cursor += size.x + spacing;
    }
    const engine::Vector2 pivot = child->Pivot();
    // With both anchors on the parent's top-left corner, the size delta is the full size.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    // Moves from the child's top-left corner to its pivot, with y negative going down. Padding 10,
    // size 100 x 20 and a centred pivot put the first child of a column at (60, -20).
    child->SetAnchoredPosition({padding.left + x + size.x * pivot.x, -(padding.top + y) - size.y * (1 - pivot.y)});
  }
}

}  // namespace engine::ui
