#pragma once
// Gives the track's obstacles, pick-up places and coins their runner components and models as the
// segment templates are built, and the bonus road's pieces their fall.
#include "content/track/SegmentBuilder.h"

namespace game::items {

void DecoratePiece(engine::GameObject& object, const track::Piece& piece, engine::GameObject* substitute);
// Every piece of the bonus road under root (templates or built segments) gets its BonusRoadDown.
void DecorateRoadPieces(engine::GameObject& root);

// Makes room in the object's child list for the sparkles parented to a pick-up as it appears (one
// may still sit there, finished, when the next arrives), so parenting them in a run never grows it.
void ReserveChildSlot(engine::GameObject& object);

}  // namespace game::items
