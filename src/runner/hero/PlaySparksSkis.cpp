/*
 * Rewinds and replays the sparks of one side; a side with no emitter does nothing.
 */
#include "runner/hero/PlaySparksSkis.h"

#include "platform/particles/ParticleEmitter.h"

namespace game {

void PlaySparksSkis::PlayParticle(bool leftSide) {
  engine::ParticleEmitter* sparks = (leftSide ? parLeft : parRight).Get();
  if (!sparks) return;
  sparks->Stop(true);
  sparks->Play();
}

}  // namespace game
