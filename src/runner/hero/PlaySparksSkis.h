#pragma once
// On a board model: the sparks along either side during a wall ride.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class PlaySparksSkis final : public engine::Component {
  ENGINE_COMPONENT(PlaySparksSkis)
 public:
  engine::Ref<engine::ParticleEmitter> parLeft;
  engine::Ref<engine::ParticleEmitter> parRight;

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&PlaySparksSkis::PlayParticle>("PlayParticle");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(parLeft, parRight); }

  // Restarts the sparks of that side from the beginning.
  void PlayParticle(bool leftSide);
};

}  // namespace game
