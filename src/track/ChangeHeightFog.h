#pragma once
// The fog that closes in and the city backdrop that fades while the hero rises on a balloon. It is
// enabled only for the flight; ResetValue brings back the normal fog and backdrop.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/render/Material.h"

namespace game {

class ChangeHeightFog final : public engine::Component {
  ENGINE_COMPONENT(ChangeHeightFog)
 public:
  float maxHeight = 50;                   // hero height of the closest fog and an invisible backdrop
  engine::Vector2 fogOrigin{70, 130};     // normal fog (start, end)
  engine::Vector2 fogMinValue{0, 30};     // closest fog (start, end)
  std::shared_ptr<engine::render::Material> matBGFakeCity;
  engine::Color colorOrigin{1, 1, 1, 1};  // the backdrop's normal colour

  static void BindMethods(engine::MethodTable& table) { table.Bind<&ChangeHeightFog::ResetValue>("ResetValue"); }

  void ResetValue();
  void FixedUpdate() override;

  // The fog (start, end) and backdrop alpha at a hero height.
  struct Look {
    float fogStart, fogEnd, backdropAlpha;
  };
  Look LookAtHeight(float heroHeight) const;

 private:
  bool warnedHeight_ = false;
};

}  // namespace game
