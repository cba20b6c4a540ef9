#include "ui/widgets/AutoScaleUILabel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/Utf8.h"
#include "platform/ui/LayoutElement.h"

namespace game {
namespace {

// The width of a rect as laid out, or its own size before its first layout (point anchors).
float WidthOf(const engine::ui::RectTransform& rect) {
  if (rect.Width() > 0 || rect.AnchorMin().x != rect.AnchorMax().x) return rect.Width();
  return rect.SizeDelta().x;
}

}  // namespace

// The fields are set on the object after it is made, so the margin is measured at start.
void AutoScaleUILabel::Start() {
  myText = Owner().GetComponent<engine::ui::Text>();
  const engine::ui::RectTransform* textRect = Owner().GetComponent<engine::ui::RectTransform>();
  if (engine::ui::RectTransform* back = background.Get(); back && textRect) deltaWidth = WidthOf(*back) - WidthOf(*textRect);
}

void AutoScaleUILabel::LateUpdate() { Fit(); }

void AutoScaleUILabel::Fit() {
  engine::ui::RectTransform* back = background.Get();
  engine::ui::Text* label = myText.Get();
  engine::ui::RectTransform* textRect = Owner().GetComponent<engine::ui::RectTransform>();
  if (!back || !label || !textRect) {
    if (!warned_)
      engine::Log::Warningf("AutoScaleUILabel on %s needs a background and a text; it does nothing",
                            Owner().Path().c_str());
    warned_ = true;
    return;
  }
  const float length = static_cast<float>(engine::text::Utf16Length(label->GetText()));
  const float width = widthStart + widthPerUnit * length;
  const float height = back->Height() > 0 ? back->Height() : back->SizeDelta().y;
  back->SetSize(width, height);
  // In a layout row the row sizes the background: it is told the new width.
  if (auto* element = back->Owner().GetComponent<engine::ui::LayoutElement>()) element->SetPreferredWidth(width);
  textRect->SetSize(width - deltaWidth, height);
}

}  // namespace game
