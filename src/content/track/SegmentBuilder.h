#pragma once
// Turns a segment design into its template: a root with TerrainInformation, the ground and side
// walls, tunnels, the side scenery, and the containers of display objects and substitutes.
#include <functional>

#include "content/track/SegmentDesign.h"
#include "content/track/TrackProps.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game::track {

// Called for every obstacle, pick-up place and coin built, with the substitute that stands in its
// place when the table gives one. The runner's content uses it to give each the component the
// piece's kind calls for; the track itself gives only colliders, layers, names and models.
using PieceDecorator =
    std::function<void(engine::GameObject& object, const Piece& piece, engine::GameObject* substitute)>;

struct SegmentBuildContext {
  engine::Engine& engine;
  TrackProps& props;
  int barrierLayer;  // "RVX-Barrier": everything the hero can hit
  int terrainLayer;  // "RVX-Terrain": everything the hero can run on
  const PieceDecorator* decorator = nullptr;
};

// The names the builder gives, which the runner and the tests look for.
inline constexpr const char* kContainDisplays = "ContainDisplays";
inline constexpr const char* kContainInsteads = "ContainInsteads";
inline constexpr const char* kCoinDisplays = "CoinDisplays";
inline constexpr const char* kCoinInsteads = "CoinInsteads";
inline constexpr const char* kRoadPieces = "RoadPieces";

// The template is made inactive, so every copy the pool makes starts hidden.
engine::GameObject* BuildSegmentTemplate(SegmentBuildContext& context, const TrackSceneDesign& scene,
                                         const SegmentDesign& design, engine::GameObject* parent);

// The object name of a piece ("BarrierLow", "TrainRamp", "ItemMagnet", "CoinArc" ...).
const char* PieceObjectName(const Piece& piece);

}  // namespace game::track
