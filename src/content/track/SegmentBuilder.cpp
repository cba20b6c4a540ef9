/*
 * Turns one segment table into a tree of game objects laid out around the segment's middle, with z
 * growing from the near end to the far end. BuildSegmentTemplate makes a Builder for a single
 * call; Build sets up the root and its TerrainInformation, then the ground, the side scenery and
 * the containers, and then walks the pieces in table order. Obstacles, pick-up places and single
 * coins go into a pending list as they are made. The decorator runs over that list last, once the
 * substitutes have been linked to their pieces.
 */
#include "content/track/SegmentBuilder.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/track/TrackScenery.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "track/TerrainInformation.h"

namespace game::track {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kCoinRadius = 0.6f;
constexpr float kRoadTileLength = 10;
// Added to the whole length, so a 50-unit segment gets a 51-unit collider that sticks out 0.5 at
// each end.
constexpr float kSeamOverlap = 1;

const char* ItemName(TypeItems item) {
  switch (item) {
    case TypeItems::coin: return "ItemCoin";
    case TypeItems::key: return "ItemKey";
    case TypeItems::sneaker: return "ItemSneaker";
    case TypeItems::magnet: return "ItemMagnet";
    case TypeItems::jetpack: return "ItemJetpack";
    case TypeItems::trampoline: return "ItemTrampoline";
    case TypeItems::xpoint: return "ItemXPoint";
    case TypeItems::hoverboard: return "ItemHoverboard";
    case TypeItems::mysteryBox: return "ItemMysteryBox";
    case TypeItems::balloon: return "ItemBalloon";
    case TypeItems::missions: return "ItemMissions";
    case TypeItems::challenge: return "ItemChallenge";
    case TypeItems::nextGate: return "ItemNextGate";
    case TypeItems::roadBonus: return "ItemRoadBonus";
    case TypeItems::boxBonus: return "ItemBoxBonus";
    case TypeItems::startTunner: return "ItemStartTunnel";
    case TypeItems::endTunner: return "ItemEndTunnel";
    default: return "Item";
  }
}

bool IsTunnelMarker(TypeItems item) { return item == TypeItems::startTunner || item == TypeItems::endTunner; }

// Good for one Build: the pending list is not cleared, so a second call would decorate the first
// template's objects again. It keeps references to the context, scene and design, which must
// outlive it.
class Builder {
 public:
  Builder(SegmentBuildContext& context, const TrackSceneDesign& scene, const SegmentDesign& design)
      : context_(context), scene_(scene), design_(design), half_(design.length * 0.5f) {}

  GameObject* Build(GameObject* parent) {
    GameObject* root = Create(design_.code.c_str(), parent, 0, false);
    auto* information = root->AddComponent<TerrainInformation>();
    information->codeTerrain = design_.code;
    information->lengthTerrain = design_.length;
    information->listTerrainRan = design_.alternates;
    information->percentRan = design_.percentRan;
    information->supportMenu = design_.supportMenu;

    BuildGround(*root);
    // AddSceneryLights looks this object up by the name "TwoSide" and adds no lamps when it is not
    // found.
    GameObject* twoSide = Create("TwoSide", root, 0);
    Render(*twoSide, BuildSceneryMesh(scene_, design_));
    information->objectTwoSide = twoSide;

    // The containers must exist before the first piece is built, because the pieces are created as
    // their children.
    displays_ = Create(kContainDisplays, root, 0);
    insteads_ = Create(kContainInsteads, root, 0);
    coinDisplays_ = Create(kCoinDisplays, root, 0);
    coinInsteads_ = Create(kCoinInsteads, root, 0);
    information->containDisplays = displays_;
    information->containInsteads = insteads_;
    information->coinDisplays = coinDisplays_;
    information->coinInsteads = coinInsteads_;
    // BuildGround makes nothing for a sky road, so these tiles are its only running surface.
    if (scene_.style == SceneryStyle::SkyRoad) information->listObjectChilds.emplace_back(BuildRoadTiles(*root));

    // Table order matters: a substitute is linked to a piece that was built before it.
    for (const Piece& piece : design_.pieces) BuildPiece(*root, piece);
    // Must come after the loop. A piece's substitute is built after the piece itself, so
    // decorating any earlier would pass null for it.
    Decorate();
    return root;
  }

 private:
  GameObject* Create(const char* name, GameObject* parent, int layer, bool active = true) {
    GameObject* object = context_.engine.CreateObject(name, parent, active);
    object->SetLayer(layer);
    return object;
  }

  // Without a mesh the object simply gets no renderer; its colliders and children still work.
  void Render(GameObject& object, std::shared_ptr<engine::render::Mesh> mesh) {
    if (mesh) object.AddComponent<engine::render::MeshRenderer>(std::move(mesh), context_.props.SharedMaterial());
  }

  // A unit box collider scaled to the obstacle's size: the hero's contact rules read a collider
  // object's scale and position as its size and centre.
  GameObject* ScaledBox(const char* name, GameObject* parent, int layer, Vector3 center, Vector3 size) {
    GameObject* object = Create(name, parent, layer);
    object->GetTransform().SetLocalPosition(center);
    object->GetTransform().SetLocalScale(size);
    object->AddComponent<engine::BoxCollider>();
    return object;
  }

  // Converts a table distance to local z. In a 50-unit segment, distance 38 becomes -25 + 38 = 13,
  // and a piece 1 long there has its centre at 13.5.
  float NearZ(const Piece& piece) const { return -half_ + piece.distance; }
  float CentreZ(const Piece& piece) const { return NearZ(piece) + piece.size * 0.5f; }

  void BuildGround(GameObject& root) {
    // Leaves out the side walls as well as the ground.
    if (scene_.style == SceneryStyle::SkyRoad) return;
    GameObject* ground = Create("Ground", &root, context_.terrainLayer);
    Render(*ground, BuildGroundMesh(scene_, design_.length));
    // Neighbouring segments' ground overlaps a little, so the hero never meets an edge at a seam.
    auto* collider = ground->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(kHalfTrackWidth * 2 + 2, 1, design_.length + kSeamOverlap));
    // Half the box's height below zero, which puts its top face at y = 0, the level that piece
    // heights are measured from.
    collider->SetCenter(Vector3(0, -0.5f, 0));
    // The side walls beyond the outer lanes turn a swipe off the track into a side bump.
    const float wallX = kHalfTrackWidth + 1, wallHeight = 3;
    // Centred at 8.5 and 2 wide, the wall has its inner face at 7.5, exactly kHalfTrackWidth.
    ScaledBox("SideWallLeft", &root, context_.barrierLayer, Vector3(-wallX, wallHeight * 0.5f, 0),
              Vector3(2, wallHeight, design_.length + kSeamOverlap));
    ScaledBox("SideWallRight", &root, context_.barrierLayer, Vector3(wallX, wallHeight * 0.5f, 0),
              Vector3(2, wallHeight, design_.length + kSeamOverlap));
  }

  GameObject* BuildRoadTiles(GameObject& root) {
    GameObject* tiles = Create(kRoadPieces, &root, context_.terrainLayer);
    auto mesh = context_.props.RoadTile(scene_.look, kRoadTileLength);
    // Rounds to whole tiles and then stretches them to fill the segment: length 50 gives 5 tiles
    // of 10, length 54 gives 5 of 10.8. At least one tile is kept, so the division below is never
    // by zero.
    int count = std::max(1, static_cast<int>(std::lround(design_.length / kRoadTileLength)));
    float tileLength = design_.length / static_cast<float>(count);
    for (int lane = -1; lane <= 1; ++lane)
      for (int i = 0; i < count; ++i) {
        // Each tile is its own piece of ground so that it can sink and fall away under the hero.
        GameObject* tile = Create("RoadPiece", tiles, context_.terrainLayer);
        tile->GetTransform().SetLocalPosition(
            Vector3(LaneX(lane), 0, -half_ + tileLength * (static_cast<float>(i) + 0.5f)));
        // Deep rather than thin: at top speed the push down as the hero leaves a tile is 0.4 units a
        // step, which would carry it through a one-unit slab at the seam to the next tile.
        constexpr float kTileDepth = 4;
        auto* collider = tile->AddComponent<engine::BoxCollider>();
        // The 0.1 taken off each side length leaves a gap between neighbouring boxes, so a sinking
        // tile does not overlap the ones beside it.
        collider->SetSize(Vector3(kLaneWidth - 0.1f, kTileDepth, tileLength - 0.1f));
        collider->SetCenter(Vector3(0, -kTileDepth * 0.5f, 0));
        Render(*tile, mesh);
      }
    return tiles;
  }

  // Puts the origin at the middle of the piece's length and on its running surface, so the parts
  // added by the callers are centred around z = 0 and measured upwards from y = 0.
  GameObject* Obstacle(const Piece& piece) {
    GameObject* root = Create(PieceObjectName(piece), displays_, context_.barrierLayer);
    root->GetTransform().SetLocalPosition(Vector3(LaneX(piece.lane), piece.height, CentreZ(piece)));
    return root;
  }

  GameObject* BuildTrain(const Piece& piece) {
    const bool ramp = piece.kind == PieceKind::TrainRamp;
    const bool moving = piece.kind == PieceKind::TrainMoving;
    GameObject* root = Obstacle(piece);
    // A ramp train must be longer than kRampLength, or no body is left. With size 38 the ramp
    // covers local z -19 to -7, and the body is 26 long, centred at 6, covering -7 to 19.
    float bodyLength = ramp ? piece.size - kRampLength : piece.size;
    float bodyZ = ramp ? kRampLength * 0.5f : 0;  // the body sits behind the ramp
    ScaledBox("Body", root, context_.barrierLayer, Vector3(0, kTrainHeight * 0.5f, bodyZ),
              Vector3(kTrainWidth, kTrainHeight, bodyLength));
    GameObject* model = Create("Model", root, context_.barrierLayer);
    model->GetTransform().SetLocalPosition(Vector3(0, 0, bodyZ));
    Render(*model, context_.props.Train(scene_.look, scene_.style, bodyLength, moving));
    if (moving) {
      // Lights shown with the horn as the train comes close.
      GameObject* lights = Create("Lights", root, context_.barrierLayer);
      // Just in front of the near face, so the body does not cover the lights.
      lights->GetTransform().SetLocalPosition(Vector3(0, 0, -bodyLength * 0.5f - 0.1f));
      lights->AddComponent<engine::render::MeshRenderer>(context_.props.TrainLights(), context_.props.GlowMaterial());
    }
    if (ramp) BuildRamp(*root, -piece.size * 0.5f + kRampLength * 0.5f);
    return root;
  }

  void BuildRamp(GameObject& train, float centreZ) {
    // The ramp is running ground, not an obstacle: the hero climbs it to the roof.
    GameObject* ramp = Create("Ramp", &train, context_.terrainLayer);
    ramp->GetTransform().SetLocalPosition(Vector3(0, 0, centreZ));
    Render(*ramp, context_.props.Ramp(scene_.look));
    // Thick, so that at top speed the hero (pushed down 0.4 units a step as it leaves the road)
    // meets the slope instead of passing through it.
    const float thickness = 3.0f;
    // 5.5 up over 12 along is a slope of about 24.6 degrees, and the sloping face is about 13.2
    // long. The box needs that length, not 12, to reach from the road to the roof.
    const float slope = std::atan2(kTrainHeight, kRampLength);
    const float run = std::hypot(kRampLength, kTrainHeight);
    // Perpendicular to the slope, pointing up and back towards the near end.
    Vector3 normal = glm::normalize(Vector3(0, kRampLength, -kTrainHeight));
    // The middle of the slope is at half the train's height. Moving the box's centre down the
    // normal by half its thickness puts the top face, not the centre, on the slope, so changing
    // the thickness does not move the running surface.
    GameObject* surface = ScaledBox("RampSurface", ramp, context_.terrainLayer,
                                    Vector3(0, kTrainHeight * 0.5f, 0) - normal * (thickness * 0.5f),
                                    Vector3(kTrainWidth, thickness, run));
    // The negative angle about x lifts the far end, where the train's body begins.
    surface->GetTransform().SetLocalRotation(glm::angleAxis(-slope, Vector3(1, 0, 0)));
  }

  GameObject* BuildBarrier(const Piece& piece) {
    GameObject* root = Obstacle(piece);
    if (piece.kind == PieceKind::BarrierLow) {
      ScaledBox("Body", root, context_.barrierLayer, Vector3(0, kLowBarrierHeight * 0.5f, 0),
                Vector3(4, kLowBarrierHeight, piece.size));
      Render(*Create("Model", root, context_.barrierLayer), context_.props.LowBarrier(scene_.look, scene_.style));
    } else {
      // The board reaches from 1.8 to 6.5, so it is 4.7 high with its centre at 4.15. Nothing is
      // solid below it, which leaves room to roll through.
      float height = kHighBarrierTop - kHighBarrierBottom;
      ScaledBox("Board", root, context_.barrierLayer, Vector3(0, kHighBarrierBottom + height * 0.5f, 0),
                Vector3(4.4f, height, piece.size));
      Render(*Create("Model", root, context_.barrierLayer), context_.props.HighBarrier(scene_.look, scene_.style));
    }
    return root;
  }

  void BuildTunnel(GameObject& root, const Piece& piece) {
    // Part of the segment's ground, not a display object: it is there in the tutorial too.
    GameObject* tunnel = Create("Tunnel", &root, context_.terrainLayer);
    tunnel->GetTransform().SetLocalPosition(Vector3(0, 0, CentreZ(piece)));
    Render(*tunnel, BuildTunnelMesh(scene_, piece.size));
    // One unit high and centred half a unit above the clearance, so its underside is exactly at
    // kTunnelClearance.
    ScaledBox("TunnelRoof", tunnel, context_.terrainLayer, Vector3(0, kTunnelClearance + 0.5f, 0),
              Vector3(kHalfTrackWidth * 2 + 4, 1, piece.size));
  }

  GameObject* BuildCoins(const Piece& piece) {
    GameObject* group = Create(PieceObjectName(piece), piece.substitute ? coinInsteads_ : coinDisplays_, 0);
    // One more coin than there are gaps: size 20 gives 8 gaps and 9 coins. The row is then spread
    // over its full size, so the spacing can differ from kCoinSpacing: size 3 gives 2 coins, 3
    // apart.
    int count = std::max(1, static_cast<int>(std::lround(piece.size / kCoinSpacing)) + 1);
    auto mesh = context_.props.Coin();
    for (int i = 0; i < count; ++i) {
      // A lone coin goes in the middle; the general formula would divide zero by zero.
      float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
      float y = piece.height + kCoinHeight;
      // Half a sine wave, zero at both ends. An arc of size 15 and rise 4 has 7 coins: the outer
      // ones at y = 1, the fourth at y = 5.
      if (piece.kind == PieceKind::CoinArc) y += piece.rise * std::sin(std::numbers::pi_v<float> * t);
      // A coin is one trigger; what shows is its child, and a hidden child means a taken coin.
      // Substitute coins start hidden, as every re-arm leaves them.
      GameObject* coin = Create("Coin", group, 0, !piece.substitute);
      coin->GetTransform().SetLocalPosition(Vector3(LaneX(piece.lane), y, NearZ(piece) + piece.size * t));
      auto* trigger = coin->AddComponent<engine::SphereCollider>();
      trigger->SetRadius(kCoinRadius);
      trigger->SetTrigger(true);
      Render(*Create("Mesh", coin, 0), mesh);
      // Each coin is decorated separately but carries the piece of its whole row, so the piece's
      // distance and size are the row's, not the coin's.
      pending_.push_back({coin, piece, nullptr});
    }
    return group;
  }

  GameObject* BuildItem(const Piece& piece) {
    GameObject* parent = piece.substitute ? insteads_ : displays_;
    GameObject* item = Create(PieceObjectName(piece), parent, 0, !piece.substitute);
    bool marker = IsTunnelMarker(piece.item);
    float x = marker ? 0 : LaneX(piece.lane);
    // A pick-up stands at its distance itself, not half its size further on as an obstacle does.
    item->GetTransform().SetLocalPosition(Vector3(x, piece.height, NearZ(piece)));
    auto* trigger = item->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    // Tunnel markers span the whole track: whichever lane the hero runs in, it passes them.
    trigger->SetSize(marker ? Vector3(kHalfTrackWidth * 2, 4, 1) : Vector3(1.6f, 2, 1.6f));
    // Half the trigger's height, so the box stands on the running surface instead of sinking into
    // it.
    trigger->SetCenter(Vector3(0, marker ? 2.0f : 1.0f, 0));
    // A bonus box leaves its item field at the default, coin, so its model has to be chosen by the
    // piece's kind.
    TypeItems kind = piece.kind == PieceKind::BonusBox ? TypeItems::boxBonus : piece.item;
    if (auto model = context_.props.ItemModel(kind)) {
      GameObject* shown = Create("Model", item, 0);
      shown->GetTransform().SetLocalPosition(Vector3(0, 1, 0));
      Render(*shown, std::move(model));
    }
    return item;
  }

  void BuildPiece(GameObject& root, const Piece& piece) {
    GameObject* built = nullptr;
    bool coins = false;
    switch (piece.kind) {
      case PieceKind::BarrierLow:
      case PieceKind::BarrierHigh: built = BuildBarrier(piece); break;
      case PieceKind::TrainParked:
      case PieceKind::TrainRamp:
      case PieceKind::TrainMoving: built = BuildTrain(piece); break;
      // A tunnel is never handed to the decorator, and it leaves lastDisplay_ as it was.
      case PieceKind::Tunnel: BuildTunnel(root, piece); return;
      case PieceKind::CoinLine:
      case PieceKind::CoinArc:
        built = BuildCoins(piece);  // each coin is a pick-up of its own, listed as it is made
        coins = true;
        break;
      case PieceKind::Item:
      case PieceKind::BonusBox: built = BuildItem(piece); break;
    }
    // For Pick(0, 44, key) followed by Instead(Coins(0, 42, 5)), the key's entry receives the
    // group holding the three coins.
    if (piece.substitute) {
      // A substitute belongs to the last obstacle or pick-up place before it.
      if (lastDisplay_ >= 0) pending_[static_cast<size_t>(lastDisplay_)].substitute = built;
      // A piece takes one substitute; a second in a row would be built but linked to nothing.
      lastDisplay_ = -1;
      return;
    }
    if (coins) {
      // Coin rows have no substitutes, so one that follows a plain row must not attach to an
      // earlier piece.
      lastDisplay_ = -1;
      return;
    }
    pending_.push_back({built, piece, nullptr});
    lastDisplay_ = static_cast<int>(pending_.size()) - 1;
  }

  void Decorate() {
    // The decorator is optional: a null pointer or an empty function leaves the template with its
    // colliders, names and models only.
    if (!context_.decorator || !*context_.decorator) return;
    for (const PendingPiece& entry : pending_) (*context_.decorator)(*entry.object, entry.piece, entry.substitute);
  }

  struct PendingPiece {
    GameObject* object;
    Piece piece;
    GameObject* substitute;
  };

  SegmentBuildContext& context_;
  const TrackSceneDesign& scene_;
  const SegmentDesign& design_;
  const float half_;
  GameObject* displays_ = nullptr;
  GameObject* insteads_ = nullptr;
  GameObject* coinDisplays_ = nullptr;
  GameObject* coinInsteads_ = nullptr;
  std::vector<PendingPiece> pending_;
  // Index into pending_ of the piece that may still get a substitute, or -1. It is an index, not a
  // pointer, because building substitute coins appends to pending_ and may move its entries.
  int lastDisplay_ = -1;
};

}  // namespace

// Names are not unique within a segment: two low barriers are both "BarrierLow". The strings are
// literals, so the pointer stays valid.
const char* PieceObjectName(const Piece& piece) {
  switch (piece.kind) {
    case PieceKind::BarrierLow: return "BarrierLow";
    case PieceKind::BarrierHigh: return "BarrierHigh";
    case PieceKind::TrainParked: return "TrainParked";
    case PieceKind::TrainRamp: return "TrainRamp";
    case PieceKind::TrainMoving: return "TrainMoving";
    case PieceKind::Tunnel: return "Tunnel";
    case PieceKind::CoinLine: return "CoinLine";
    case PieceKind::CoinArc: return "CoinArc";
    case PieceKind::Item: return ItemName(piece.item);
    case PieceKind::BonusBox: return ItemName(TypeItems::boxBonus);
  }
  return "Piece";
}

GameObject* BuildSegmentTemplate(SegmentBuildContext& context, const TrackSceneDesign& scene,
                                 const SegmentDesign& design, GameObject* parent) {
  return Builder(context, scene, design).Build(parent);
}

}  // namespace game::track
