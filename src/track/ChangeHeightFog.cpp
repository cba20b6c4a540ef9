/*
 * Sets the current fog distances and the backdrop's alpha from the hero's height at each physics
 * step of flyScene. LookAtHeight only computes the values and FixedUpdate applies them. They stay
 * in the settings and the material when the steps stop, so ResetValue must be called to restore
 * the normal look.
 */
#include "track/ChangeHeightFog.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "state/Modules.h"

namespace game {

void ChangeHeightFog::ResetValue() {
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  settings.fogStart = fogOrigin.x;
  settings.fogEnd = fogOrigin.y;
  if (matBGFakeCity) matBGFakeCity->SetColor("_Color", colorOrigin);
}

ChangeHeightFog::Look ChangeHeightFog::LookAtHeight(float heroHeight) const {
  // Without a positive height range there is nothing to close in over: the fog stays as it is
  // normally rather than turning into infinities.
  const float share = maxHeight > 0 && std::isfinite(heroHeight) ? heroHeight / maxHeight : 0.0f;
  // With the defaults, height 25 gives a share of 0.5: fog from 35 to 65, alpha 0.5. At 50 the
  // start is 0, the end is held at 30 and the alpha is 0.
  return {std::max(fogMinValue.x, fogOrigin.x - share * fogOrigin.x),
          std::max(fogMinValue.y, fogOrigin.y - share * fogOrigin.y), std::max(0.0f, 1 - share)};
}

void ChangeHeightFog::FixedUpdate() {
  engine::GameObject* hero = Modules::mainCharacter.Get();
  if (!hero || Modules::statusGame != StatusGame::flyScene) return;
  // Written as a negation so that a NaN height also warns, once per component.
  if (!(maxHeight > 0) && !warnedHeight_) {
    warnedHeight_ = true;
    engine::Log::Warningf("the balloon fog has a max height of %g; the fog stays at its normal distances",
                          static_cast<double>(maxHeight));
  }
  const Look look = LookAtHeight(hero->GetTransform().Position().y);
  engine::render::RenderSettings& settings = engine::render::RenderSettings::Current();
  settings.fogStart = look.fogStart;
  settings.fogEnd = look.fogEnd;
  if (matBGFakeCity)
    matBGFakeCity->SetColor("_Color", engine::Color{colorOrigin.r, colorOrigin.g, colorOrigin.b, look.backdropAlpha});
}

}  // namespace game
