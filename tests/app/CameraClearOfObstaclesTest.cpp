// The follow camera never enters an obstacle: after every roll under a board on posts the board
// passes over the camera instead of through it, so no frame is one obstacle's wall; nor does a
// tunnel's roof come between it and the hero. And it keeps the hero in view: on every jump his head
// stays below the score panels at the top of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/Autoplay.h"
#include "content/GameBoot.h"
#include "content/items/ItemContent.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "runner/camera/CameraController.h"
#include "runner/obstacles/BarrierInformation.h"
#include "state/Modules.h"
#include "support/GameHarness.h"

namespace plimbury_test {
namespace {

using game::Modules;

// Room the camera's near plane needs in front of it.
constexpr float kNearMargin = 0.3f;
// The score panels cover the screen above about 20 degrees over the view's centre (half view 31).
constexpr float kHighestHeadAngle = 20.0f;
// A tall screen shows about 20 degrees either side of the centre: the hero's body stays well inside.
constexpr float kWidestSideAngle = 14.0f;
constexpr float kHeadHeight = 2.0f;
constexpr float kChestHeight = 1.0f;

void Obstacles(engine::GameObject& object, std::vector<engine::BoxCollider*>& out,
               std::vector<engine::BoxCollider*>& roofs) {
  if (!object.ActiveInHierarchy()) return;
  if (object.GetComponent<game::BarrierInformation>())
    if (auto* box = object.GetComponent<engine::BoxCollider>(); box && !box->IsTrigger()) out.push_back(box);
  if (object.Name() == "TunnelRoof")
    if (auto* box = object.GetComponent<engine::BoxCollider>()) roofs.push_back(box);
  for (size_t i = 0; i < object.ChildCount(); ++i) Obstacles(*object.GetChild(i), out, roofs);
}

// Whether the straight line from a to b passes through the box.
bool SegmentMeetsBox(const engine::Vector3& a, const engine::Vector3& b, const engine::Bounds& box) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float from = a[axis], step = b[axis] - a[axis];
    if (std::fabs(step) < 1e-6f) {
      if (from < box.min[axis] || from > box.max[axis]) return false;
      continue;
    }
    float t0 = (box.min[axis] - from) / step, t1 = (box.max[axis] - from) / step;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

class CameraClearOfObstacles : public ::testing::TestWithParam<uint64_t> {};

TEST_P(CameraClearOfObstacles, TheCameraNeverStandsInsideAnObstacleAndKeepsTheHeroInView) {
  game::InstallItemDecorators();
  HarnessOptions options;
  options.seed = GetParam();
  GameHarness harness(options);
  game::app::Autoplay bot;
  engine::Engine& engine = harness.Engine();
  std::vector<engine::BoxCollider*> boxes, roofs;
  int inside = 0;
  float highestHead = -90, widestSide = 0;
  game::CameraController* follower = nullptr;
  // Two and a half minutes, or up to a minute more until the session has had rolls and jumps to judge.
  for (int frame = 0; frame < 60 * 210 && (frame < 60 * 150 || bot.rolls < 3 || bot.jumps < 3); ++frame) {
    bot.Frame(engine);
    engine.Step(1.0f / 60);
    if (Modules::statusGame != game::StatusGame::play) continue;
    if (!follower)
      for (const auto& root : engine.Roots())
        if ((follower = root->GetComponentInChildren<game::CameraController>())) break;
    if (!follower) continue;
    const engine::Vector3 eye = follower->GetTransform().Position();
    boxes.clear();
    roofs.clear();
    for (const auto& root : engine.Roots()) Obstacles(*root, boxes, roofs);
    // A tunnel's roof is never between the camera and the hero's body.
    if (engine::GameObject* hero = Modules::mainCharacter.Get()) {
      const engine::Vector3 chest = hero->GetTransform().Position() + engine::Vector3(0, kChestHeight, 0);
      for (engine::BoxCollider* roof : roofs)
        if (SegmentMeetsBox(eye, chest, roof->GetBounds())) {
          ++inside;
          ADD_FAILURE_AT(__FILE__, __LINE__) << "frame " << frame << ": from the camera at height " << eye.y
                                             << " the roof of a tunnel hides the hero";
        }
    }
    for (engine::BoxCollider* box : boxes) {
      engine::Bounds bounds = box->GetBounds();
      // The camera looks up the track (+z): an obstacle wholly behind the eye is never drawn.
      bounds.min -= engine::Vector3(kNearMargin);
      bounds.max += engine::Vector3(kNearMargin, kNearMargin, 0);
      if (bounds.Contains(eye)) {
        ++inside;
        ADD_FAILURE_AT(__FILE__, __LINE__) << "frame " << frame << ": the camera at (" << eye.x << ", " << eye.y
                                           << ", " << eye.z << ") is inside " << box->Owner().Path();
      }
    }
    if (inside > 5) break;
    if (engine::GameObject* hero = Modules::mainCharacter.Get()) {
      const engine::Vector3 head = hero->GetTransform().Position() + engine::Vector3(0, kHeadHeight, 0);
      const float ahead = head.z - eye.z;
      if (ahead > 1) {
        // A camera tilted up reads as a pitch just under 360.
        float pitch = follower->GetTransform().EulerAngles().x;
        if (pitch > 180) pitch -= 360;
        const float angle = glm::degrees(std::atan2(head.y - eye.y, ahead)) + pitch;
        highestHead = std::max(highestHead, angle);
        widestSide = std::max(widestSide, glm::degrees(std::atan2(std::fabs(head.x - eye.x), ahead)));
      }
    }
  }
  EXPECT_GE(bot.rolls, 3) << "the run had too few rolls under boards to judge";
  EXPECT_GE(bot.jumps, 3) << "the run had too few jumps to judge";
  EXPECT_LE(highestHead, kHighestHeadAngle) << "the hero's head went up under the score panels";
  EXPECT_LE(widestSide, kWidestSideAngle) << "the hero went off the side of the view";
}

// Twelve sessions; among them a flight that ends at a tunnel's mouth (6), a jump from under a board
// (8) and a board passing just over and behind the eye (2).
INSTANTIATE_TEST_SUITE_P(Seeds, CameraClearOfObstacles, ::testing::Range<uint64_t>(1, 13));

}  // namespace
}  // namespace plimbury_test
