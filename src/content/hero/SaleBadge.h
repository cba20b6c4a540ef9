#pragma once
// The "SALE" badge the hero and board pages show on discounted heroes and boards: one picture,
// painted on first use and shared.
#include <memory>

#include "platform/render/Texture.h"

namespace game::hero {

std::shared_ptr<const engine::render::Texture> SaleBadge();

}  // namespace game::hero
