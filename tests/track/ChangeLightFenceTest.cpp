// The scenery lights: their cycle of looks and how long each look lasts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/ChangeLightFence.h"

namespace plimbury_test {
namespace {

// The step of every watched frame, and so the precision with which a change can be timed.
constexpr float kFrame = 0.05f;

// One observed change: the name of the new material and the engine time in seconds when it was
// first seen.
struct Change {
  std::string look;
  float at;
};

// A single lamp on a bare engine. The object is created inactive so that its looks and times can
// be set before the light starts; Watch then activates it and records what the renderer shows.
struct Lamp {
  explicit Lamp(bool withYellow) {
    game::ResetModules();
    object = bare->CreateObject("LightFence", nullptr, false);
    renderer = object->AddComponent<engine::render::MeshRenderer>(nullptr, yellow);  // any start look
    light = object->AddComponent<game::ChangeLightFence>();
    light->lightRed = red;
    light->lightGreen = green;
    if (withYellow) light->lightYellow = yellow;
  }
  ~Lamp() { game::ResetModules(); }

  // Every change of look over the given time, from the light's creation.
  std::vector<Change> Watch(float seconds, bool hideAfterCreation = false) {
    object->SetActive(true);
    // Hidden before the first frame is stepped, so the whole cycle has to run on an inactive
    // object.
    if (hideAfterCreation) object->SetActive(false);
    std::vector<Change> changes;
    // Looks are told apart by material pointer; the fixture's own members keep the materials
    // alive, so an address is not reused.
    const engine::render::Material* shown = renderer->material.get();
    // The small margin keeps the last frame from being lost to rounding in the summed float.
    for (float t = kFrame; t <= seconds + 1e-4f; t += kFrame) {
      bare.Step(kFrame);
      if (renderer->material.get() == shown) continue;
      shown = renderer->material.get();
      changes.push_back({shown->name, static_cast<float>(bare->Time().time)});
    }
    return changes;
  }

  static std::shared_ptr<engine::render::Material> Look(const char* name) { return std::make_shared<engine::render::Material>(name); }

  GameBareEngine bare;
  std::shared_ptr<engine::render::Material> red = Look("red"), green = Look("green"), yellow = Look("yellow");
  engine::GameObject* object;
  engine::render::MeshRenderer* renderer;
  game::ChangeLightFence* light;
};

std::vector<std::string> Looks(const std::vector<Change>& changes) {
  std::vector<std::string> looks;
  for (const Change& change : changes) looks.push_back(change.look);
  return looks;
}

// Each look lasts its own time within the range (give or take a frame).
void ExpectPhaseLengths(const std::vector<Change>& changes, float low, float high) {
  // Starts at 0 because the engine is new, so the first phase is measured from the light's
  // creation.
  float previous = 0;
  for (const Change& change : changes) {
    // A change is only seen at a frame's end, hence one frame of slack: a range of 5 to 10 accepts
    // 4.95 to 10.05.
    EXPECT_GE(change.at - previous, low - kFrame) << change.look << " at " << change.at;
    EXPECT_LE(change.at - previous, high + kFrame) << change.look << " at " << change.at;
    previous = change.at;
  }
}

// The light starts in its red phase without repainting the renderer, so the first change seen is
// to green.
TEST(ChangeLightFence, RunsRedGreenYellowFromTheFirstChangeToGreen) {
  Lamp lamp(true);
  const std::vector<Change> changes = lamp.Watch(75);
  // Phases last at most 10 s, so 75 s hold at least seven changes, more than two full rounds.
  ASSERT_GE(changes.size(), 7u);
  const std::vector<std::string> cycle = {"green", "yellow", "red"};
  for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i].look, cycle[i % 3]) << "change " << i;
  ExpectPhaseLengths(changes, 5, 10);
}

TEST(ChangeLightFence, WithoutYellowAlternatesRedAndGreenAndKeepsCyclingWhileHidden) {
  Lamp lamp(false);
  lamp.light->timeChange = {1, 2};
  const std::vector<Change> changes = lamp.Watch(20, true);
  ASSERT_GE(changes.size(), 10u);
  for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i].look, i % 2 == 0 ? "green" : "red") << i;
  ExpectPhaseLengths(changes, 1, 2);
  // The phases are drawn one by one, not all alike.
  float shortest = 100, longest = 0;
  // Begins at 1 since a gap needs two changes; the first gap replaces both start values.
  for (size_t i = 1; i < changes.size(); ++i) {
    shortest = std::min(shortest, changes[i].at - changes[i - 1].at);
    longest = std::max(longest, changes[i].at - changes[i - 1].at);
  }
  // Well above the 0.05 s frame, so rounding to frames alone cannot produce this spread.
  EXPECT_GT(longest - shortest, 0.2f);
}

TEST(ChangeLightFence, AMissingLookKeepsTheLightAsItIs) {
  Lamp lamp(false);
  lamp.light->lightGreen = nullptr;
  // Equal ends fix each phase at one second: green falls due at about 1 s and shows nothing, red
  // follows at about 2 s, and 2.5 s ends before a third change.
  lamp.light->timeChange = {1, 1};
  const std::vector<Change> changes = lamp.Watch(2.5f);
  // Green is missing: it stays yellow, then turns red.
  EXPECT_EQ(Looks(changes), (std::vector<std::string>{"red"}));
  // The light's own state has moved on past the missing green and come round to red, in step with
  // what is shown.
  EXPECT_TRUE(lamp.light->lightRedNow);
}

}  // namespace
}  // namespace plimbury_test
