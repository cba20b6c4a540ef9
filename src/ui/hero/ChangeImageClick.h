#pragma once
// One button of the character or board row: a press sends its method with the row's code to the
// page, then lights the row. A lit row shows its badge on the front layer and spins its board; an
// unlit one sends the badge back and stops the board at its resting angle.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace game {

class ChangeImageClick final : public engine::Component {
  ENGINE_COMPONENT(ChangeImageClick)
 public:
  std::string codeObject;
  std::shared_ptr<const engine::ui::Sprite> spriteFrontButton, spriteOriginButton;
  engine::Color colorFontButton{1, 1, 1, 1}, colorOriginButton{1, 1, 1, 1};
  // The page the press goes to; a row made for a page knows it.
  engine::Ref<engine::Component> page;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(page); }
  void ButtonClick(std::string nameFunction);
  void OpenImageFront();
  void CloseImageFront();
  bool IsFront() const { return front_; }

 private:
  void Look(const std::shared_ptr<const engine::ui::Sprite>& sprite, const engine::Color& color);
  bool front_ = false;
};

}  // namespace game
