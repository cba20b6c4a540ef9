/*
 * Lays out the canvases into a flat list of graphics in drawing order, then uses that list twice:
 * backwards to find what a touch hits, forwards to build the draw list. PollInput lays out,
 * dispatches the touches and then applies the pad's steps, while Render lays out again before
 * drawing. Each touch keeps a PointerState from Began to Ended, which remembers the widgets chosen
 * at the press. The list must therefore be fresh before Raycast or BuildDrawList runs.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask.h"

namespace engine::ui {
namespace {

// A canvas below another enabled canvas is not a root of its own. The outer canvas reaches it
// while walking its children, so laying it out here too would list its graphics twice.
bool IsNestedCanvas(const Canvas& canvas) {
  for (const engine::GameObject* up = canvas.Owner().Parent(); up; up = up->Parent())
    if (const Canvas* outer = up->GetComponent<Canvas>(); outer && outer->Enabled()) return true;
  return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rects that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
  // give x0 = 20 and x1 = 10, so the width is clamped from -10 to 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The nearest component from object up to the root that takes any of the wanted events.
engine::Component* FindHandler(engine::GameObject* object, uint32_t wanted) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      // One shared bit between the handler's mask and the wanted events is enough. Inactive or
      // disabled handlers are passed over, so the search goes on to the parent.
      if (handler && component->IsActiveAndEnabled() && (handler->PointerEvents() & wanted)) return component.get();
    }
  }
  return nullptr;
}

PointerHandler* AsHandler(engine::Component* component) { return dynamic_cast<PointerHandler*>(component); }

// Hands one pointer event to a handler through the engine's callback guard.
void SendPointerEvent(engine::Component* component, void (PointerHandler::*handler)(const PointerEvent&),
                      const char* name, const PointerEvent& event) {
  PointerHandler* target = AsHandler(component);
  if (!target) return;
  engine::GuardedCall(engine::CallbackKind::Pointer, component, name, [&] { (target->*handler)(event); });
}

}  // namespace

UiSystem::UiSystem(int screenWidth, int screenHeight) : screenWidth_(screenWidth), screenHeight_(screenHeight) {
  // Room taken up front, so that ordinary frames fill these lists without going to the heap.
  canvases_.reserve(16);
  nodes_.reserve(512);
  scratch_.reserve(4096);
}

void UiSystem::SetScreenSize(int width, int height) {
  // A size of zero or less is ignored and the last good one stays in use.
  if (width <= 0 || height <= 0) return;
  screenWidth_ = width;
  screenHeight_ = height;
}

void UiSystem::LayoutAll() {
  canvases_.clear();
  for (Canvas* canvas : Canvas::AllEnabled())
    if (canvas->IsActiveAndEnabled() && !IsNestedCanvas(*canvas)) canvases_.push_back(canvas);
  // A stable insertion sort in place: a handful of canvases, and std::stable_sort would take a
  // temporary buffer from the heap every frame.
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t j = i; j > 0 && canvases_[j]->SortingOrder() < canvases_[j - 1]->SortingOrder(); --j)
      std::swap(canvases_[j], canvases_[j - 1]);
  nodes_.clear();
  for (Canvas* canvas : canvases_) {
    canvas->LayoutRoot(screenWidth_, screenHeight_);
    engine::GameObject& root = canvas->Owner();
    // The canvas's own graphic enters the list before its children, so it is drawn behind them and
    // hit only after them. It carries no clip.
    if (auto* graphic = root.GetComponent<Graphic>(); graphic && graphic->Enabled())
      if (auto* rect = root.GetComponent<RectTransform>()) nodes_.push_back({graphic, rect, {}, false});
    for (size_t i = 0; i < root.ChildCount(); ++i)
      LayoutNode(*root.GetChild(i), canvas->RootRect(), canvas->RootMatrix(), canvas, false, {});
  }
}

// Adds one object and its subtree to the list, parent first. The clip is passed by value, so a
// mask narrows it for its own subtree and leaves siblings alone. An inactive object ends the walk
// for all that lies below it.
void UiSystem::LayoutNode(engine::GameObject& object, const Rect& parentRect, const Affine2& parentMatrix,
                          Canvas* canvas, bool clipped, Rect clip) {
  if (!object.ActiveSelf()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) return;  // not a widget: nothing below it is part of the interface
  // The fitter runs before Layout so that the rect is computed from the fitted size. The layout
  // group runs after it, when this rect is known, and before the children are visited below.
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit(*rect);
  rect->Layout(parentRect, parentMatrix, canvas);
  if (auto* group = object.GetComponent<LinearLayoutGroup>(); group && group->Enabled()) group->Arrange(*rect);
  if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    const Rect bounds = rect->PixelBounds();
    // Nested masks add up: a child shows only where all the enabled masks above it overlap. This
    // comes before the node is stored, so the mask object's own graphic is clipped as well.
    clip = clipped ? Intersect(clip, bounds) : bounds;
    clipped = true;
  }
  if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled())
    nodes_.push_back({graphic, rect, clip, clipped});
  for (size_t i = 0; i < object.ChildCount(); ++i)
    LayoutNode(*object.GetChild(i), rect->LocalRect(), rect->CanvasMatrix(), canvas, clipped, clip);
}

Graphic* UiSystem::Raycast(engine::Vector2 pixel) const {
  // Backwards, because the graphic drawn last lies on top. The decrement inside the test also
  // keeps the unsigned index from wrapping when the list is empty.
  for (size_t i = nodes_.size(); i-- > 0;) {
    const Node& node = nodes_[i];
    if (!node.graphic->RaycastTarget() || !node.graphic->IsAlive()) continue;
    // The part of a widget hidden by a mask takes no touch, so whatever lies beneath it can be hit
    // instead.
    if (node.clipped && !node.clip.Contains(pixel)) continue;
    if (node.rect->ContainsPixel(pixel)) return node.graphic;
  }
  return nullptr;
}

// Finds the slot of a touch, where an id of -1 marks a free one. Looking for the id first means a
// repeated Began reuses its slot. With every slot taken the result is null, and Dispatch then
// ignores that touch through all its phases.
UiSystem::PointerState* UiSystem::StateFor(int id, bool create) {
  for (auto& state : pointers_)
    if (state.id == id) return &state;
  if (!create) return nullptr;
  for (auto& state : pointers_) {
    if (state.id == -1) {
      state = PointerState{};
      state.id = id;
      return &state;
    }
  }
  return nullptr;
}

// Runs one touch through its life: Began picks the handlers and sends the press, Ended releases
// and frees the slot, and any other phase counts as held. The handlers chosen at Began stay in
// charge even when the touch moves off them.
void UiSystem::Dispatch(int id, int phase, engine::Vector2 position, engine::Vector2 delta) {
  PointerEvent event;
  event.touchId = id;
  event.position = position;
  event.delta = delta;
  const auto began = static_cast<int>(engine::input::TouchPhase::Began);
  const auto ended = static_cast<int>(engine::input::TouchPhase::Ended);
  if (phase == began) {
    PointerState* state = StateFor(id, true);
    if (!state) return;
    Graphic* hit = Raycast(position);
    engine::GameObject* object = hit ? &hit->Owner() : nullptr;
    // Press and drag are looked up separately, so a button inside a list can take the press while
    // the list above it takes the drag.
    engine::Component* press = FindHandler(object, kPointerPress);
    state->press = press;
    state->drag = FindHandler(object, kPointerDrag);
    state->pressObject = press ? &press->Owner() : nullptr;
    state->pressPosition = position;
    state->dragging = false;
    state->clickable = press != nullptr;
    event.pressPosition = position;
    if (press) SendPointerEvent(press, &PointerHandler::OnPointerDown, "OnPointerDown", event);
    return;
  }
  PointerState* state = StateFor(id, false);
  if (!state) return;
  event.pressPosition = state->pressPosition;
  // The handlers are held by Ref, so one destroyed since the press reads as null here and is
  // skipped.
  engine::Component* press = state->press.Get();
  engine::Component* drag = state->drag.Get();
  if (phase != ended) {
    // Distance is measured from the press point, not from the last position. With the default
    // threshold of 10, a press at (100, 100) that reaches (106, 108) has moved exactly 10 and
    // starts the drag.
    if (drag && !state->dragging && glm::length(position - state->pressPosition) >= dragThreshold) {
      state->dragging = true;
      event.dragging = true;
      SendPointerEvent(drag, &PointerHandler::OnBeginDrag, "OnBeginDrag", event);
      // A drag taken by another widget (the list under a button) ends the press without a click.
      if (press && press != drag) {
        SendPointerEvent(press, &PointerHandler::OnPointerUp, "OnPointerUp", event);
        // Forgetting the press here means the later Ended sends this widget neither a second
        // OnPointerUp nor a click.
        state->press.Reset();
        state->clickable = false;
        press = nullptr;
      }
    }
    event.dragging = state->dragging;
    // This also runs in the call that began the drag, so OnBeginDrag can be followed at once by
    // OnDrag with the same delta.
    if (state->dragging && drag && delta != engine::Vector2(0, 0)) SendPointerEvent(drag, &PointerHandler::OnDrag, "OnDrag", event);
    if (press) SendPointerEvent(press, &PointerHandler::OnPointerHeld, "OnPointerHeld", event);
    return;
  }
  event.dragging = state->dragging;
  if (press) {
    SendPointerEvent(press, &PointerHandler::OnPointerUp, "OnPointerUp", event);
    // A widget that takes both press and drag keeps its press while dragging, so the dragging flag
    // is what denies it the click.
    if (state->clickable && !state->dragging) {
      // A click needs the release over the pressed widget (or one of its children).
      Graphic* hit = Raycast(position);
      engine::GameObject* pressObject = state->pressObject.Get();
      // The press is read from its Ref again, since OnPointerUp may have destroyed the component.
      if (hit && pressObject && (&hit->Owner() == pressObject || hit->Owner().IsDescendantOf(*pressObject)))
        if (engine::Component* still = state->press.Get()) SendPointerEvent(still, &PointerHandler::OnPointerClick, "OnPointerClick", event);
    }
  }
  // OnEndDrag goes out only when OnBeginDrag did, and after OnPointerUp. The slot is then reset,
  // which sets its id back to -1.
  if (state->dragging && drag) SendPointerEvent(drag, &PointerHandler::OnEndDrag, "OnEndDrag", event);
  *state = PointerState{};
}

void UiSystem::PollInput(engine::Engine& engine) {
  engine::input::InputSystem* input = engine.GetSystem<engine::input::InputSystem>();
  // The size comes first because the layout below is computed from it.
  if (input) SetScreenSize(input->ScreenWidth(), input->ScreenHeight());
  // Nobody sees an unwatched game (a replay checked headless) and its run's presses go to buttons by
  // name: the interface is laid out only for a touch that must find what it lands on.
  if (engine.Watched() || (input && !input->Touches().empty())) LayoutAll();
  if (!input) return;
  for (const engine::input::Touch& touch : input->Touches()) {
    Dispatch(touch.id, static_cast<int>(touch.phase), touch.position, touch.deltaPosition);
  }
  ApplyNavigation(*input);
}

void UiSystem::Render(engine::Engine& engine) {
  // A frame nobody sees needs no draw list; the next frame's input phase lays out what changed.
  if (!engine.Drawing()) return;
  // Scripts may have moved or changed widgets since the input phase, so the picture needs a layout
  // of its own.
  LayoutAll();
  BuildDrawList();
  const engine::input::InputSystem* input = engine.GetSystem<engine::input::InputSystem>();
  // Focused comes last and tests reachability with a raycast, so it relies on the layout just
  // made.
  ringShown_ = input && input->MenuNavigation() && input->LastDevice() == engine::input::InputDevice::Pad && Focused();
  // Added after all the graphics, so the ring is drawn over them.
  if (ringShown_) AddFocusRing();
}

void UiSystem::BuildDrawList() {
  drawList_.Clear(static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  for (const Node& node : nodes_) {
    const Canvas* canvas = node.rect->OwningCanvas();
    const UiMesh& mesh = node.graphic->Mesh(node.rect->LocalRect(), canvas ? canvas->ScaleFactor() : 1.0f);
    // A graphic with nothing to draw adds no entry, though it stays in the list and can still be
    // hit.
    if (mesh.indices.empty()) continue;
    const Affine2& toPixels = node.rect->CanvasMatrix();
    scratch_.clear();
    // The mesh stays in the widget's local space. Pixel positions go to the scratch buffer, which
    // is refilled for each graphic and keeps its capacity.
    for (const engine::render::UiVertex& vertex : mesh.vertices)
      scratch_.push_back({toPixels.Apply(vertex.position), vertex.uv, vertex.color});
    engine::render::UiRect clip{node.clip.x, node.clip.y, node.clip.width, node.clip.height};
    drawList_.AddTriangles(scratch_, mesh.indices, node.graphic->MainTexture(), node.clipped ? &clip : nullptr);
  }
}

}  // namespace engine::ui
