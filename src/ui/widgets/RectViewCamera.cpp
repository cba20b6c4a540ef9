/*
 * Realigns the camera with its widget every frame, in LateUpdate, so that it follows movement made
 * in the frame's earlier updates. Without a camera, widget or canvas, the camera is left as it
 * was.
 */
#include "ui/widgets/RectViewCamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace game {

void RectViewCamera::LateUpdate() {
  auto* camera = Owner().GetComponent<engine::render::Camera>();
  engine::ui::RectTransform* rect = viewRect.Get();
  engine::ui::Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
  if (!camera || !canvas) return;
  // The scale factor turns canvas units into pixels to match PixelBounds; a widget 200 pixels wide
  // on an 800 pixel screen gets a viewport width of 0.25.
  const float screenWidth = canvas->RootRect().width * canvas->ScaleFactor();
  const float screenHeight = canvas->RootRect().height * canvas->ScaleFactor();
  if (screenWidth <= 0 || screenHeight <= 0) return;
  const engine::ui::Rect pixels = rect->PixelBounds();
  camera->viewport = {pixels.x / screenWidth, pixels.y / screenHeight, pixels.width / screenWidth,
                      pixels.height / screenHeight};
  const engine::ui::Rect& local = rect->LocalRect();
  camera->projection = engine::render::Projection::Orthographic;
  // This size is half the view's height, so a widget 300 units tall gives 150.
  camera->orthographicSize = std::max(1.0f, local.height * 0.5f);
  engine::Transform& from = rect->GetTransform();
  engine::Transform& transform = GetTransform();
  transform.SetPosition(from.TransformPoint({local.x + local.width * 0.5f, local.y + local.height * 0.5f, -distance}));
  transform.SetRotation(from.Rotation());
}

}  // namespace game
