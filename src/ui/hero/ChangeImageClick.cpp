/*
 * Runs a row button that passes its click on to the page and then takes its front look, until
 * CloseImageFront brings the original look back. Each look sets the sprite and colour of the
 * object's own image, moves the first child to another layer and starts or stops the second
 * child's turning.
 */
#include "ui/hero/ChangeImageClick.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "ui/hero/RotateZModels.h"

namespace game {

void ChangeImageClick::BindMethods(engine::MethodTable& table) {
  table.Bind<&ChangeImageClick::ButtonClick>("ButtonClick");
  table.Bind<&ChangeImageClick::OpenImageFront>("OpenImageFront");
  table.Bind<&ChangeImageClick::CloseImageFront>("CloseImageFront");
}

void ChangeImageClick::ButtonClick(std::string nameFunction) {
  if (!page) {
    engine::LogFailure(__FILE__, __LINE__, "a row button has no page to tell", &Owner());
    return;
  }
  // The page is told first, so if its handler closes this row too, the front look still wins.
  page->CallMethod(nameFunction, codeObject);
  OpenImageFront();
}

void ChangeImageClick::Look(const std::shared_ptr<const engine::ui::Sprite>& sprite, const engine::Color& color) {
  if (auto* image = Owner().GetComponent<engine::ui::Image>()) {
    // Without a sprite the present picture stays and only the colour changes.
    if (sprite) image->SetSprite(sprite);
    image->SetColor(color);
  }
}

void ChangeImageClick::OpenImageFront() {
  front_ = true;
  Look(spriteFrontButton, colorFontButton);
  // Children are found by position, so their order matters: badge first, model second.
  if (engine::GameObject* badge = Owner().GetChild(0)) Modules::SetLayer(*badge, kLayerDefault, true);
  if (engine::GameObject* model = Owner().GetChild(1))
    if (auto* spin = model->GetComponent<RotateZModels>()) spin->StartRotate();
}

void ChangeImageClick::CloseImageFront() {
  front_ = false;
  Look(spriteOriginButton, colorOriginButton);
  if (engine::GameObject* badge = Owner().GetChild(0)) Modules::SetLayer(*badge, kLayerNight, true);
  if (engine::GameObject* model = Owner().GetChild(1))
    if (auto* spin = model->GetComponent<RotateZModels>()) spin->StopRotate();
}

}  // namespace game
