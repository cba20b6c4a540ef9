#pragma once
// Looks over the widgets on show under a root as a player would: every label's ink inside its own
// rectangle, no label line cut off, no label under an icon beside it, no two buttons side by side
// overlapping (the front one would steal the other's presses), and every label readable against
// the plate it sits on (contrast 4.5:1 at least). Measured with the engine's own text layout.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace plimbury_test {

struct ScreenFault {
  std::string path, what;
};

class ScreenAudit {
 public:
  static double Luminance(const engine::Color& c) {
    auto channel = [](float v) {
      const double s = std::clamp(static_cast<double>(v), 0.0, 1.0);
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  }
  static double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

  void Check(engine::GameObject& root) {
    if (auto* ui = engine::Engine::Get().GetSystem<engine::ui::UiSystem>()) ui->LayoutAll();
    Walk(root);
  }
  const std::vector<ScreenFault>& Faults() const { return faults_; }
  std::string Report() const {
    std::string out;
    for (const ScreenFault& fault : faults_) out += "  " + fault.path + ": " + fault.what + "\n";
    return out;
  }

 private:
  static constexpr float kSlack = 1.5f;  // reference units a glyph may stick out (antialiasing, side bearings)

  static bool Shown(const engine::GameObject& object) { return object.ActiveInHierarchy(); }

  // The canvas-pixel box of a label's ink, or an empty rect when it draws nothing.
  static engine::ui::Rect InkBox(const engine::ui::RectTransform& rect, const engine::text::TextLayout& layout,
                                 engine::ui::Rect& localInk) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::text::LaidGlyph& glyph : layout.Glyphs()) {
      if (!glyph.visible) continue;
      x0 = std::min(x0, glyph.x0);
      y0 = std::min(y0, glyph.y0);
      x1 = std::max(x1, glyph.x1);
      y1 = std::max(y1, glyph.y1);
    }
    if (x1 < x0) return {};
    localInk = {x0, y0, x1 - x0, y1 - y0};
    const engine::ui::Rect& box = rect.LocalRect();
    const engine::Vector2 a = rect.CanvasMatrix().Apply({box.x + x0, box.y + y0});
    const engine::Vector2 b = rect.CanvasMatrix().Apply({box.x + x1, box.y + y1});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  static float OverlapArea(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
  }
  static bool ContainsRect(const engine::ui::Rect& outer, const engine::ui::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
  }

  // The nearest plate behind a label: its own parent chain's first image that is mostly opaque.
  static const engine::ui::Image* PlateBehind(const engine::GameObject& label) {
    for (const engine::GameObject* up = label.Parent(); up; up = up->Parent()) {
      const auto* image = up->GetComponent<engine::ui::Image>();
      if (image && image->Enabled() && image->GetColor().a >= 0.5f) return image;
    }
    return nullptr;
  }

  void Fault(const engine::GameObject& object, std::string what) {
    faults_.push_back({object.Path(), std::move(what) + " [\"" + Excerpt(object) + "\"]"});
  }
  static std::string Excerpt(const engine::GameObject& object) {
    const auto* text = object.GetComponent<engine::ui::Text>();
    return text ? text->GetText().substr(0, 60) : std::string();
  }

  void CheckLabel(engine::GameObject& object, engine::ui::Text& text) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!rect || !text.Enabled() || text.GetText().empty() || text.GetColor().a <= 0.05f) return;
    const engine::text::TextLayout& layout = text.Layout();
    const engine::ui::Rect& box = rect->LocalRect();
    engine::ui::Rect ink;
    const engine::ui::Rect inkPixels = InkBox(*rect, layout, ink);
    if (inkPixels.width <= 0) return;
    const float tallSlack = kSlack + 0.2f * layout.UsedFontSize();  // accents and descenders may touch the edge
    if (ink.x < -kSlack || ink.x + ink.width > box.width + kSlack)
      Fault(object, "runs out of its box sideways (ink " + std::to_string(ink.width) + " in " + std::to_string(box.width) + ")");
    if (ink.y < -tallSlack || ink.y + ink.height > box.height + tallSlack)
      Fault(object, "runs out of its box up or down (ink " + std::to_string(ink.height) + " in " + std::to_string(box.height) + ")");
    // Lines the box cut off: the laid lines end before the text does.
    const std::u32string& plain = layout.Marked().plain;
    size_t covered = layout.Lines().empty() ? 0 : layout.Lines().back().end;
    while (covered < plain.size() && (plain[covered] == U' ' || plain[covered] == U'\n')) ++covered;
    if (covered < plain.size()) Fault(object, "shows only part of its lines");

    // Icons and buttons beside it must not lie over its ink.
    if (engine::GameObject* parent = object.Parent()) {
      for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* other = parent->GetChild(i);
        if (!other || other == &object || !Shown(*other)) continue;
        const auto* image = other->GetComponent<engine::ui::Image>();
        const auto* otherRect = other->GetComponent<engine::ui::RectTransform>();
        if (!image || !otherRect || !image->Enabled() || image->GetColor().a <= 0.05f) continue;
        const engine::ui::Rect bounds = otherRect->PixelBounds();
        if (ContainsRect(bounds, rect->PixelBounds())) continue;  // a plate behind the label
        const float scale = rect->OwningCanvas() ? rect->OwningCanvas()->ScaleFactor() : 1.0f;
        if (OverlapArea(bounds, inkPixels) > 4 * scale * scale) Fault(object, "lies under " + other->Name());
      }
    }

    // Readable on its plate.
    if (const engine::ui::Image* plate = PlateBehind(object)) {
      // As drawn: a disabled button's tint darkens its face and its label alike.
      std::vector<engine::Color> colors{text.EffectiveColor()};
      for (const auto& span : layout.Marked().spans) colors.push_back(span.color);
      for (const engine::Color& color : colors) {
        const double ratio = Contrast(color, plate->EffectiveColor());
        if (ratio < 4.5)
          Fault(object, "contrast " + std::to_string(ratio).substr(0, 4) + ":1 against " + plate->Owner().Name());
      }
    }
  }

  // Buttons, and plates that carry widgets of their own (counters, cards), side by side.
  static bool Overlappable(const engine::GameObject& child) {
    if (!child.GetComponent<engine::ui::RectTransform>()) return false;
    if (child.GetComponent<engine::ui::Button>()) return true;
    const auto* image = child.GetComponent<engine::ui::Image>();
    return image && image->Enabled() && image->GetColor().a > 0.05f && child.ChildCount() > 0;
  }

  void CheckButtons(engine::GameObject& parent) {
    std::vector<engine::GameObject*> buttons;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      engine::GameObject* child = parent.GetChild(i);
      if (child && Shown(*child) && Overlappable(*child)) buttons.push_back(child);
    }
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const engine::ui::Rect a = buttons[i]->GetComponent<engine::ui::RectTransform>()->PixelBounds();
        const engine::ui::Rect b = buttons[j]->GetComponent<engine::ui::RectTransform>()->PixelBounds();
        if (ContainsRect(a, b) || ContainsRect(b, a)) continue;  // a surface behind the buttons
        if (OverlapArea(a, b) > 4) Fault(*buttons[j], "overlaps " + buttons[i]->Name());
      }
  }

  void Walk(engine::GameObject& object) {
    if (!Shown(object)) return;
    if (auto* text = object.GetComponent<engine::ui::Text>()) CheckLabel(object, *text);
    CheckButtons(object);
    for (size_t i = 0; i < object.ChildCount(); ++i)
      if (engine::GameObject* child = object.GetChild(i)) Walk(*child);
  }

  std::vector<ScreenFault> faults_;
};

}  // namespace plimbury_test
