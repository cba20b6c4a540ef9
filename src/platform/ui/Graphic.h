#pragma once
// Base of every drawn widget (images, texts): colour, whether it catches presses, and its mesh,
// rebuilt only when something it shows changed, then passed through the mesh effects on its object.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace engine::render {
class Texture;
}

namespace engine::ui {

class Graphic : public engine::Component {
 public:
  const engine::Color& GetColor() const { return color_; }
  void SetColor(const engine::Color& color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha);
  // The look of the selectable driving this graphic (pressed, disabled); multiplies the colour.
  const engine::Color& Tint() const { return tint_; }
  void SetTint(const engine::Color& tint);
  engine::Color EffectiveColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // Something shown changed: the mesh is rebuilt before the next draw.
  void SetDirty() { meshDirty_ = true; }
  // The mesh for the rect (rebuilt when needed), effects applied; local units.
  const UiMesh& Mesh(const Rect& rect, float pixelScale);
  virtual const engine::render::Texture* MainTexture() const { return nullptr; }
  // Times the mesh was rebuilt (for tests and benchmarks of the caching).
  uint64_t RebuildCount() const { return rebuilds_; }

 protected:
  // Fills the mesh for the rect; the colour to use is EffectiveColor().
  virtual void FillMesh(UiMesh& mesh, const Rect& rect, float pixelScale) = 0;
  // Graphics with outside state (a text's glyph atlas) say here when it moved on.
  virtual bool OutsideStateChanged(float /*pixelScale*/) { return false; }

 private:
  engine::Color color_{1, 1, 1, 1};
  engine::Color tint_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  bool meshDirty_ = true;
  Rect builtRect_{};
  float builtScale_ = 0;
  UiMesh mesh_;
  uint64_t rebuilds_ = 0;
};

}  // namespace engine::ui
