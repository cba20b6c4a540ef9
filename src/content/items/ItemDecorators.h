#pragma once
// Gives the track's obstacles, pick-up places and coins their runner components and models as the
// segment templates are built, and the bonus road's pieces their fall.
#include "content/track/SegmentBuilder.h"

namespace game::items {

void DecoratePiece(engine::GameObject& object, const track::Piece& piece, engine::GameObject* substitute);
// Every piece of the bonus road under root (templates or built segments) gets its BonusRoadDown.
void DecorateRoadPieces(engine::GameObject& root);

}  // namespace game::items
