/*
 * Caches a widget's mesh and refills it when it was marked dirty, the rect or scale differs from
 * the last build, or the subclass reports an outside change. Setters ignore equal values, so
 * repeating a colour costs no rebuild.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/MeshEffect.h"

namespace engine::ui {

void Graphic::SetColor(const engine::Color& color) {
  if (color == color_) return;
  color_ = color;
  meshDirty_ = true;
}

void Graphic::SetAlpha(float alpha) {
  engine::Color color = color_;
  color.a = alpha;
  SetColor(color);
}

void Graphic::SetTint(const engine::Color& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  meshDirty_ = true;
}

const UiMesh& Graphic::Mesh(const Rect& rect, float pixelScale) {
  if (meshDirty_ || !(rect == builtRect_) || pixelScale != builtScale_ || OutsideStateChanged(pixelScale)) {
    mesh_.Clear();
    FillMesh(mesh_, rect, pixelScale);
    // Effects run in component order, each on the mesh the previous one left.
    for (const auto& component : Owner().Components())
      if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->Enabled()) effect->ModifyMesh(mesh_);
    builtRect_ = rect;
    builtScale_ = pixelScale;
    meshDirty_ = false;
    ++rebuilds_;
  }
  return mesh_;
}

}  // namespace engine::ui
