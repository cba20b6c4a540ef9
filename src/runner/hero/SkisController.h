#pragma once
// On a board template: the board's shop data. The board in use is the template whose idSkis
// matches Modules::codeSkisUse.
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace engine::render {
class Texture;
}

namespace game {

class SkisController final : public engine::Component {
  ENGINE_COMPONENT(SkisController)
 public:
  std::string idSkis = "001";
  float costSkis = 10000;
  int noteSkis = 0;  // index of its description in AllLanguages::heroInfoHoverboard
  std::shared_ptr<const engine::render::Texture> iconSale;  // a sale badge, or none
};

}  // namespace game
