#include "platform/render/RenderSettings.h"

#include <algorithm>

#include "platform/render/Material.h"

namespace engine::render {

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

void RenderSettings::Reset() { Current() = RenderSettings{}; }

float FogAmount(const RenderSettings& settings, float distance) {
  if (!settings.fog) return 0;
  const float range = settings.fogEnd - settings.fogStart;
  // A closed range (start == end) is a wall: nothing before it, full fog from it on.
  if (range <= 1e-6f) return distance >= settings.fogEnd ? 1.0f : 0.0f;
  return std::clamp((distance - settings.fogStart) / range, 0.0f, 1.0f);
}

}  // namespace engine::render
