#pragma once
// The track's content: the segment templates of every track scene, the pool builder that the
// loading screen runs, and the chain controller of the main scene with the scene's tuning.
#include "content/track/SegmentBuilder.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class CreatePoolTerrains;
class TerrainController;

// The scene's tuning of the chain (the class defaults of TerrainController are far slower).
inline constexpr float kTrackNumEditSpeed = 25;  // 19.5 units/s at the start speed 0.78, 37.5 at 1.5
inline constexpr int kTrackChainLength = 4;
inline constexpr const char* kTrackTemplatesName = "TrackSegments";

// Gives each obstacle, pick-up place and coin its runner component as the templates are built.
// Set it before BuildTrackContent.
void SetTrackPieceDecorator(track::PieceDecorator decorator);

// Builds every segment template under engine.TemplateRoot(); a second call does nothing.
void BuildTrackContent(engine::Engine& engine);
// Puts the pool builder, filled with the templates and every scene's codes, on the pool object
// kept across scene loads (the loading scene's "PoolTerrains"). Returns the existing one if present.
CreatePoolTerrains* AttachPoolTerrains(engine::Engine& engine, engine::GameObject* pool);
// The chain controller for the MainGame scene, added to `parent` (the main camera object; a new
// root "TerrainController" when null) and returned with it. The pool is taken from
// Modules::poolTerrains; when the loading screen did not build it (a main scene started on its
// own, in tests), it is made and built at once.
engine::GameObject* BuildTrackInScene(engine::Engine& engine, engine::GameObject* parent);

}  // namespace game
