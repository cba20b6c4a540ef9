/*
 * Turns the shown track segments into three flat lists of obstacles, coins and pick-ups, with each
 * entry placed by lane and depth. Read starts from empty lists and walks the segments: a display
 * piece whose name and box it knows becomes an obstacle, other pieces go to ReadPickup, and coins
 * come from their own container. Whatever lies outside the stretch around the hero is dropped on
 * the way. The entries are plain values with no link to the scene, so they are only as fresh as
 * the last Read.
 */
#include "app/AutoplayTrack.h"

#include <cstring>

#include "content/track/SegmentBuilder.h"
#include "content/track/SegmentDesign.h"
#include "platform/core/Engine.h"
#include "runner/items/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace game::app {
namespace {

constexpr float kLookBehind = -6;   // pieces this far behind the hero no longer matter
constexpr float kLookAhead = 120;

// A piece's extent along the track from the scaled collider box its name carries.
bool BoxSpan(const engine::GameObject& piece, const char* boxName, float& nearZ, float& farZ) {
  // Half the world scale is taken on either side of the centre, which holds for a box one unit
  // long before scaling: centre 20 and scale 10 give 15 to 25. Without the box both outputs stay
  // untouched.
  const engine::GameObject* box = piece.Find(boxName);
  if (!box) return false;
  const engine::Transform& transform = box->GetTransform();
  const float centre = transform.Position().z;
  const float half = transform.LossyScale().z * 0.5f;
  nearZ = centre - half;
  farZ = centre + half;
  return true;
}

}  // namespace

int PickupWorth(game::TypeItems kind) {
  using game::TypeItems;
  switch (kind) {
    // A key buys a continue: worth a long row of coins.
    case TypeItems::key: return 24;
    case TypeItems::mysteryBox: return 16;
    case TypeItems::magnet:
    case TypeItems::sneaker:
    case TypeItems::jetpack:
    case TypeItems::xpoint:
    case TypeItems::hoverboard:
    case TypeItems::trampoline: return 12;
    // The day's goals: worth a detour whenever one is in reach (they show only while a goal is held).
    case TypeItems::missions:
    case TypeItems::challenge: return 30;
    case TypeItems::roadBonus: return 8;
    case TypeItems::boxBonus: return 4;
    default: return 0;  // coins are counted on their own; the balloon is left alone; markers are not taken
  }
}

int LaneOfX(float x) {
  // Lanes are -1, 0 and 1, with 0 around x = 0. Positions further out are clamped, so an x of two
  // lane widths still counts as lane 1.
  const int lane = engine::RoundToInt(x / game::track::kLaneWidth);
  return lane < -1 ? -1 : (lane > 1 ? 1 : lane);
}

// The clear() calls in Read keep this capacity, so a view within these sizes is filled without
// allocating.
AutoplayTrack::AutoplayTrack() {
  obstacles_.reserve(128);
  coins_.reserve(512);
  pickups_.reserve(64);
}

bool AutoplayTrack::Read(engine::Engine& engine) {
  // Cleared before the chain is looked up, so a false return leaves an empty view and not the
  // previous frame's.
  obstacles_.clear();
  coins_.clear();
  pickups_.clear();
  engine::GameObject* camera = engine.Find("MainCamera");
  auto* chain = camera ? camera->GetComponent<game::TerrainController>() : nullptr;
  if (!chain) return false;
  for (const auto& segment : chain->listShowTerrain) {
    if (!segment || !segment->Owner().ActiveInHierarchy()) continue;
    const engine::GameObject& root = segment->Owner();
    if (const engine::GameObject* displays = root.Find(game::track::kContainDisplays)) {
      for (size_t i = 0; i < displays->ChildCount(); ++i) {
        const engine::GameObject* piece = displays->GetChild(i);
        if (!piece->ActiveInHierarchy()) continue;
        const char* name = piece->Name().c_str();
        TrackObstacle obstacle{ObstacleKind::Low, LaneOfX(piece->GetTransform().Position().x), 0, 0};
        bool found = false;
        if (std::strcmp(name, "BarrierLow") == 0) {
          found = BoxSpan(*piece, "Body", obstacle.nearZ, obstacle.farZ);
        } else if (std::strcmp(name, "BarrierHigh") == 0) {
          obstacle.kind = ObstacleKind::High;
          found = BoxSpan(*piece, "Board", obstacle.nearZ, obstacle.farZ);
        } else if (std::strcmp(name, "TrainParked") == 0 || std::strcmp(name, "TrainMoving") == 0 ||
                   std::strcmp(name, "TrainRamp") == 0) {
          found = BoxSpan(*piece, "Body", obstacle.nearZ, obstacle.farZ);
          // The sixth letter tells the three names apart: P, M or R. For a ramp the body's near
          // end becomes rampEndZ and nearZ moves back by kRampLength, so a body from 40 to 60 has
          // its roof start at 40 and its ramp before that.
          obstacle.kind = name[5] == 'M' ? ObstacleKind::MovingTrain : ObstacleKind::Wall;
          if (name[5] == 'R') {
            obstacle.kind = ObstacleKind::RampTrain;
            obstacle.rampEndZ = obstacle.nearZ;
            obstacle.nearZ -= game::track::kRampLength;
          }
        }
        else if (std::strcmp(name, "ItemBalloon") == 0) {
          obstacle.kind = ObstacleKind::Avoid;
          // No box is read for this piece; it gets one unit on either side of its position, so at
          // 30 it spans 29 to 31.
          obstacle.nearZ = piece->GetTransform().Position().z - 1;
          obstacle.farZ = obstacle.nearZ + 2;
          found = true;
        }
        // A barrier or train without its box also ends up here; ReadPickup ignores it unless it
        // carries an ItemInformation.
        if (!found) {
          ReadPickup(*piece);
          continue;
        }
        // The far end is tested behind and the near end ahead, so a long train beside the hero
        // stays in: one from -30 to 10 is kept.
        if (obstacle.farZ < kLookBehind || obstacle.nearZ > kLookAhead) continue;
        obstacles_.push_back(obstacle);
      }
    }
    if (const engine::GameObject* coins = root.Find(game::track::kCoinDisplays)) {
      for (size_t g = 0; g < coins->ChildCount(); ++g) {
        const engine::GameObject* group = coins->GetChild(g);
        if (!group->ActiveInHierarchy()) continue;
        for (size_t c = 0; c < group->ChildCount(); ++c) {
          const engine::GameObject* coin = group->GetChild(c);
          // A taken coin hides its model.
          const engine::GameObject* model = coin->GetChild(0);
          if (!coin->ActiveInHierarchy() || (model && !model->ActiveSelf())) continue;
          const engine::Vector3 at = coin->GetTransform().Position();
          if (at.z < kLookBehind || at.z > kLookAhead) continue;
          coins_.push_back({LaneOfX(at.x), at.z, at.y});
        }
      }
    }
  }
  return true;
}

void AutoplayTrack::ReadPickup(const engine::GameObject& piece) {
  const auto* item = piece.GetComponent<game::ItemInformation>();
  // Only a live pick-up: one not started, or replaced by the coins standing in for it, is not there.
  if (!item || !item->startNow) return;
  const int worth = PickupWorth(item->typeItem);
  // Kinds the bot does not go for end here, so each pick-up Read lists has a positive worth.
  if (worth <= 0) return;
  const engine::Vector3 at = piece.GetTransform().Position();
  if (at.z < kLookBehind || at.z > kLookAhead) return;
  pickups_.push_back({LaneOfX(at.x), at.z, at.y, worth});
}

}  // namespace game::app
