#pragma once
// Pulls coins: on the coin magnet's model (towards itself), and on the super sneakers and the
// boards (towards the hero, only coins in the hero's lane that lie lower than and behind the hero).
#include <vector>

#include "platform/core/Component.h"
#include "state/Enums.h"
#include "state/Modules.h"

namespace engine {
class Collider;
}

namespace game {

class MagnetController final : public engine::Component {
  ENGINE_COMPONENT(MagnetController)
 public:
  MagnetController() { found_.reserve(64); }
  MagnetController(const MagnetController& other);

  float radiusMagnet = 10;  // search radius
  float speedMove = 0.1f;   // step handed to a pulled coin, units per physics step
  float radiusEnd = 0.1f;   // catch distance handed to a pulled coin
  TypeMagnet typeMagnet = TypeMagnet::magnet;
  double oldTime = 0;       // engine time of the last search

  // The searches of a power-up run from when its model shows, never from a search of an earlier
  // power-up (an earlier run's): the first search comes at once.
  void OnEnable() override;
  void FixedUpdate() override;
  // Starts pulling the coin towards objectFollow.
  void SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow);

 private:
  bool Searches() const;
  std::vector<engine::Collider*> found_;  // scratch kept between searches
};

}  // namespace game
