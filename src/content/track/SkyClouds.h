#pragma once
// The sky's panorama: soft white clouds in a band above the horizon on a transparent picture, laid
// round the full turn so the sky can turn without a seam.
#include <memory>

#include "platform/render/Texture.h"

namespace game::track {

std::shared_ptr<engine::render::Texture> BuildSkyClouds();

}  // namespace game::track
