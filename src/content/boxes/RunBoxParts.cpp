/*
 * Makes the shared pieces from which the run's boxes are put together. A box starts with BoxRoot,
 * then takes a DimLayer, a Panel and its buttons, and ends with FinishBox. The order matters,
 * because later children draw over earlier ones and take presses first.
 */
#include "content/boxes/RunBoxParts.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/widgets/ButtonStatus.h"
#include "ui/pages/PageMainGame.h"

namespace game::runboxes {

using mainpage::Fill;
using engine::text::TextAnchor;

// Anchors at both corners with no extra size make the root follow its parent's size.
engine::GameObject* BoxRoot(engine::Engine& engine, const char* name, engine::GameObject* parent) {
  return Widget(engine, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

engine::GameObject* DimLayer(engine::Engine& engine, engine::GameObject* box, const char* name,
                             const engine::Color& color) {
  return mainpage::Plain(engine, name, box, Fill(), color, true);
}

// The frame is made first so the panel covers all but its edge. It is 6 larger each way, so a 380
// by 440 panel shows a 3-wide border of a 386 by 446 frame.
engine::GameObject* Panel(engine::Engine& engine, engine::GameObject* box, engine::Vector2 size) {
  // A light frame around the panel, as every box of the game has; the panel itself catches the
  // presses that miss its buttons.
  mainpage::Plain(engine, "Frame", box, mainpage::At({0.5f, 0.5f}, {0, 0}, size + engine::Vector2(6, 6)), kFrame);
  return mainpage::Plain(engine, "Panel", box, mainpage::At({0.5f, 0.5f}, {0, 0}, size), kPanel, true);
}

// The size given is also the largest the best fit may use; a long caption shrinks from it down to
// 12.
engine::ui::Text* CaptionButton(engine::Engine& engine, const char* name, engine::GameObject* parent,
                        const mainpage::Place& place, const engine::Color& color, engine::Component* target,
                        const char* method, const char* text, float size) {
  engine::GameObject* face = mainpage::FaceButton(engine, name, parent, place, color, target, method);
  engine::ui::Text* caption =
      mainpage::Caption(engine, "Text", face, Fill(), size, TextAnchor::MiddleCenter, mainpage::kWhite, text);
  caption->SetBestFit(true, 12, size);
  return caption;
}

engine::GameObject* ShareVideoButton(engine::Engine& engine, engine::GameObject* parent, const mainpage::Place& place,
                                     PageMainGame& page, engine::Ref<engine::ui::Text>& caption) {
  engine::GameObject* face =
      mainpage::FaceButton(engine, "ButtonShareVideo", parent, place, mainpage::kPurple, &page, "ButtonUploadVideo");
  engine::ui::Text* label = mainpage::Caption(engine, "Text", face, Fill(), 20, TextAnchor::MiddleCenter, mainpage::kWhite,
                                      AllLanguages::menuUpVideo[kLangEnglish]);
  label->SetBestFit(true, 10, 20);
  // The caller's field and the button's ButtonStatus both refer to this one caption.
  caption = label;
  auto* status = face->AddComponent<ButtonStatus>();
  status->myBackground = face->GetComponent<engine::ui::Image>();
  status->myText = label;
  // This repeats the colour the face was built with, so change both together or the button's look
  // will shift once the status applies its colour.
  status->enableColorBackground = mainpage::kPurple;
  return face;
}

// Call it after the box's children and fields are set up, since it leaves the box inactive.
void FinishBox(engine::GameObject& box) {
  AddBoxAnimation(box);
  box.SetActive(false);
}

}  // namespace game::runboxes
