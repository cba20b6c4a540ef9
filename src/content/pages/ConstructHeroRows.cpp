/*
 * Builds the parts of a scrolling thumbnail row and works out how far it must scroll. ThumbRow
 * makes the masked strip, its self-sizing content and a camera that follows the strip; rows made
 * from RowTemplate belong in the content it returns. ScrollOffsets repeats the layout's arithmetic
 * without reading the layout, so both must keep using the same padding, spacing and item size
 * constants.
 */
#include "content/pages/ConstructHeroRows.h"

#include <algorithm>
#include <string>

#include "content/mainpage/MainPageParts.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/GameLayers.h"
#include "ui/hero/ChangeImageClick.h"
#include "ui/widgets/RectViewCamera.h"

namespace game::herorows {
namespace {

using engine::Color;
using mainpage::At;
using mainpage::Place;

// See-through faces: the thumbnails are drawn under the interface and show through them.
constexpr Color kRowOrigin{0.2f, 0.34f, 0.66f, 0.2f};
constexpr Color kRowFront{1, 0.7f, 0.25f, 0.3f};
constexpr Color kStripBack{0, 0, 0, 0.22f};

}  // namespace

engine::GameObject* ThumbRow(engine::Engine& engine, engine::GameObject* panel, const char* suffix) {
  // The 8 added to the item height is the layout's padding of 4 above and 4 below, so a row button
  // fits the strip exactly.
  engine::GameObject* view =
      mainpage::Plain(engine, "ScrollList", panel, Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-16, kItemHeight + 8}},
                      kStripBack, true);
  view->AddComponent<engine::ui::RectMask>();
  auto* list = view->AddComponent<engine::ui::ScrollRect>();
  list->horizontal = true;
  list->vertical = false;
  engine::GameObject* content =
      mainpage::Rect(engine, "Content", view, Place{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  auto* rows = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
  rows->padding = {kRowPadding, kRowPadding, 4, 4};
  rows->spacing = kItemSpacing;
  rows->childAlignment = engine::text::TextAnchor::MiddleLeft;
  rows->forceExpandHeight = false;
  // The width follows the rows that are added, which gives the scroll something to move over; the
  // height stays with the anchors, stretched to the strip.
  auto* fitter = content->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->fitWidth = true;
  fitter->fitHeight = false;
  list->SetContent(content->GetComponent<engine::ui::RectTransform>());

  // The row's own camera draws its thumbnails over the strip, cut at its edges; it goes with its tab.
  const std::string name = std::string("ThumbCamera") + suffix;
  engine::GameObject* eye = engine.CreateObject(name, panel);
  auto* camera = eye->AddComponent<engine::render::Camera>();
  camera->projection = engine::render::Projection::Orthographic;
  camera->nearClip = 1;
  camera->farClip = 2 * kThumbCameraDistance;
  camera->depth = 6;
  // Clearing depth alone keeps the picture drawn so far and lets the thumbnails be depth-tested
  // afresh.
  camera->clearMode = engine::render::ClearMode::DepthOnly;
  camera->cullingMask = 1u << engine.LayerIndex(kLayerDefault) | 1u << engine.LayerIndex(kLayerNight);
  auto* follow = eye->AddComponent<RectViewCamera>();
  follow->viewRect = view->GetComponent<engine::ui::RectTransform>();
  follow->distance = kThumbCameraDistance;
  return content;
}

engine::GameObject* RowTemplate(engine::Engine& engine, const char* name, const char* method) {
  engine::GameObject* row =
      mainpage::Plain(engine, name, &engine.TemplateRoot(), At({0.5f, 0.5f}, {0, 0}, {kItemWidth, kItemHeight}),
                      kRowOrigin, true);
  auto* size = row->AddComponent<engine::ui::LayoutElement>();
  size->SetPreferredWidth(kItemWidth);
  size->SetPreferredHeight(kItemHeight);
  auto* click = row->AddComponent<ChangeImageClick>();
  click->colorOriginButton = kRowOrigin;
  click->colorFontButton = kRowFront;
  row->AddComponent<engine::ui::Button>()->onClick.AddMethod(click, "ButtonClick", std::string(method));
  // The first child is the sale badge; the thumbnail joins as the second.
  mainpage::Plain(engine, "Sale", row, At({1, 1}, {-4, -4}, {36, 36}), {1, 1, 1, 0});
  row->SetActive(false);
  return row;
}

std::vector<float> ScrollOffsets(int count) {
  std::vector<float> offsets;
  // A negative count would turn into a huge size_t in the reserve below.
  if (count <= 0) return offsets;
  const float pitch = kItemWidth + kItemSpacing;
  const float contentWidth = 2 * kRowPadding + static_cast<float>(count) * pitch - kItemSpacing;
  // With 5 items the content is 12 + 540 - 8 = 544 wide, so it can move by 80. With 4 it is 436,
  // narrower than the strip; the floor of 0 then keeps clamp's bounds in order and the offsets at
  // 0.
  const float furthest = std::max(0.0f, contentWidth - kRowViewWidth);
  offsets.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float centre = kRowPadding + static_cast<float>(i) * pitch + kItemWidth * 0.5f;
    // Content moves left to show later items, hence the minus. Of 5 items, the third has its
    // middle at 272 and gives -40; the first would give 176 but is held at 0, and the last is held
    // at -80.
    offsets.push_back(-std::clamp(centre - kRowViewWidth * 0.5f, 0.0f, furthest));
  }
  return offsets;
}

}  // namespace game::herorows
