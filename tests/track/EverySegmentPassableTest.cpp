// Every segment design of every scene, run at top speed in the real game by a player that knows
// the tables: each must be passed with no crash and no stumble. A design that cannot be passed is
// a content fault, named with the place where the hero came to grief.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PerfectPlayer.h"
#include "content/GameBoot.h"
#include "content/items/ItemContent.h"
#include "content/track/SegmentBuilder.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackScenes.h"
#include "platform/input/InputSystem.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"
#include "state/RunStats.h"
#include "support/GameHarness.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/pages/PageMainGame.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::track::Piece;
using game::track::PieceKind;
using game::track::SegmentDesign;
using game::track::TrackSceneDesign;

constexpr float kDt = 0.02f;          // one physics step per frame
constexpr float kLeadIn = 24;         // units of the segment before the first one run
constexpr float kTrainStep = 0.15f;   // a coming train's step per physics step, per unit of speed

struct Outcome {
  bool passed = false;
  std::string trouble;
};

class EverySegmentPassable : public ::testing::Test {
 protected:
  void SetUp() override {
    game::InstallItemDecorators();
    HarnessOptions options;
    options.dt = kDt;
    harness_ = std::make_unique<GameHarness>(options);
    ASSERT_TRUE(harness_->WaitForScene(game::kMainScene, 30));
    Modules::gameGuide = "NO";
    engine::GameObject* camera = harness_->Find("MainCamera");
    ASSERT_NE(camera, nullptr);
    chain_ = camera->GetComponent<game::TerrainController>();
    ASSERT_NE(chain_, nullptr);
    auto* pool = Modules::poolTerrains ? Modules::poolTerrains->GetComponent<game::CreatePoolTerrains>() : nullptr;
    ASSERT_NE(pool, nullptr);
    // Each slot lays its own design: the alternates are run in the slots where they are defaults.
    for (auto& row : pool->listUseTerrain)
      for (auto& instance : row.listTerrain)
        if (instance) instance->percentRan = 0;
  }

  void TearDown() override { harness_.reset(); }

  float TopSpeed() const { return chain_->numEditSpeed * Modules::maxSpeedGame; }

  // Starts a run with the hero up to kLeadIn units before the near end of `slot`, on open ground
  // in the centre lane of the segment before it.
  bool StartRunBefore(int scene, int slot, const TrackSceneDesign& track) {
    const int count = static_cast<int>(track.slots.size());
    const int before = (slot + count - 1) % count;
    const SegmentDesign* previous = DesignOf(track, track.slots[static_cast<size_t>(before)]);
    if (!previous) return false;
    float lead = kLeadIn;
    for (const Piece& piece : previous->pieces) {
      const bool obstacle = piece.kind != PieceKind::CoinLine && piece.kind != PieceKind::CoinArc &&
                            piece.kind != PieceKind::Item && piece.kind != PieceKind::Tunnel;
      if (obstacle && piece.lane == 0 && !piece.substitute)
        lead = std::min(lead, previous->length - (piece.distance + piece.size) - 1.5f);
    }
    lead = std::max(lead, 1.0f);
    game::PageMainGame* page = game::FindPageMainGame();
    if (!page) return false;
    page->ResetGame();
    Modules::gameGuide = "NO";
    Modules::indexTypeTerrain = scene;
    Modules::indexRunTerrain = before;
    Modules::pointRunTerrain = -previous->length * 0.5f + lead;
    Modules::listCodeTerrain.clear();
    chain_->ResetTerrain();
    harness_->StepFrames(30);
    auto* input = harness_->Engine().GetSystem<engine::input::InputSystem>();
    if (!input) return false;
    input->Tap(240, 400);
    if (!harness_->StepUntil([] { return Modules::statusGame == game::StatusGame::play; }, 10)) return false;
    if (track.bonus) {
      // The bonus road's pieces fall away under a hero that stands on them, as it did in the menu;
      // in the game the hero drops onto a fresh road from above, so it does here.
      chain_->ResetTerrain();
      if (engine::GameObject* hero = Modules::mainCharacter.Get()) {
        engine::Vector3 at = hero->GetTransform().Position();
        at.y = 1;
        hero->GetTransform().SetPosition(at);
      }
    }
    return true;
  }

  // Flights, higher jumps, the board and the bonus road would carry the hero past the obstacles
  // instead of through them, so their pick-up places stay empty here.
  void HideFlightPickUps() {
    static constexpr const char* kCarriers[] = {"ItemJetpack", "ItemTrampoline", "ItemBalloon",
                                                "ItemSneaker", "ItemHoverboard", "ItemRoadBonus"};
    for (const auto& laid : chain_->listShowTerrain) {
      engine::GameObject* displays = laid ? laid->Owner().Find(game::track::kContainDisplays) : nullptr;
      if (!displays) continue;
      for (size_t i = 0; i < displays->ChildCount(); ++i) {
        engine::GameObject* piece = displays->GetChild(i);
        for (const char* name : kCarriers)
          if (piece->ActiveSelf() && piece->Name() == name) piece->SetActive(false);
      }
    }
  }

  static const SegmentDesign* DesignOf(const TrackSceneDesign& scene, const std::string& code) {
    for (const auto& design : scene.designs)
      if (design.code == code) return &design;
    return nullptr;
  }

  // Runs from `slot` on until a crash or a stumble, or until every slot to the scene's end is
  // passed; fills `results` by code and returns the slot after the one that failed, or -1.
  int RunFrom(int scene, int slot, const TrackSceneDesign& track, std::map<std::string, Outcome>& results) {
    if (!StartRunBefore(scene, slot, track)) {
      results[track.slots[static_cast<size_t>(slot)]].trouble = "the run did not start";
      return slot + 1;
    }
    auto* hero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<game::HeroController>() : nullptr;
    if (!hero) return -1;
    const float speed = TopSpeed();
    PerfectPlayer player(track, PlayerTiming::ForSpeed(speed, kTrainStep * Modules::maxSpeedGame / kDt));
    const game::RunStats start = game::Stats();
    const int count = static_cast<int>(track.slots.size());
    // Which laid instance is which slot: the chain lays slots in order from `before`.
    std::map<const game::TerrainInformation*, int> slotOf;
    int nextSlot = (slot + count - 1) % count;
    int passedUpTo = slot - 1;
    const int frames = static_cast<int>(static_cast<float>(count) * 70 / speed / kDt) + 200;
    for (int frame = 0; frame < frames; ++frame) {
      for (const auto& laid : chain_->listShowTerrain)
        if (laid && !slotOf.contains(laid.Get())) {
          slotOf[laid.Get()] = nextSlot;
          nextSlot = (nextSlot + 1) % count;
        }
      Modules::speedGame = Modules::maxSpeedGame;
      HideFlightPickUps();
      player.Frame(*hero, *chain_);
      harness_->Engine().Step(kDt);

      const engine::Vector3 at = hero->GetTransform().Position();
      const game::TerrainInformation* inside = nullptr;
      for (const auto& laid : chain_->listShowTerrain) {
        if (!laid) continue;
        const float centre = laid->Owner().GetTransform().Position().z;
        if (std::fabs(at.z - centre) <= laid->lengthTerrain * 0.5f) inside = laid.Get();
        // A whole segment behind the hero is passed.
        const int laidSlot = slotOf.contains(laid.Get()) ? slotOf[laid.Get()] : -1;
        if (laidSlot == passedUpTo + 1 && centre + laid->lengthTerrain * 0.5f < at.z - 1) {
          results[laid->codeTerrain].passed = true;
          passedUpTo = laidSlot;
          if (passedUpTo == count - 1) return -1;
        }
      }
      const game::RunStats& now = game::Stats();
      const bool crashed = now.crashes > start.crashes, stumbled = now.stumbles > start.stumbles;
      if (crashed || stumbled || Modules::statusGame != game::StatusGame::play) {
        // Trouble in the lead-in counts against the first design run.
        const int laidSlot = inside && slotOf.contains(inside) ? slotOf[inside] : -1;
        const int failedSlot = laidSlot > passedUpTo ? laidSlot : passedUpTo + 1;
        const std::string code = track.slots[static_cast<size_t>(failedSlot)];
        const float distance = inside ? at.z - (inside->Owner().GetTransform().Position().z - inside->lengthTerrain * 0.5f) : 0;
        std::ostringstream trouble;
        const char* what = crashed ? "crash" : stumbled ? "stumble" : at.y < -5 ? "fell off the track" : "the run stopped";
        trouble << what << " at distance " << distance
                << " lane " << hero->numberLaneNew << " height " << at.y;
        for (const auto& [kind, n] : now.crashesByKind) {
          const auto was = start.crashesByKind.find(kind);
          if (n > (was == start.crashesByKind.end() ? 0 : was->second)) trouble << " (" << kind << ")";
        }
        if (!player.lastTrouble.empty()) trouble << " (" << player.lastTrouble << ")";
        results[code].trouble = trouble.str();
        return failedSlot + 1;
      }
    }
    results[track.slots[static_cast<size_t>(passedUpTo + 1)]].trouble = "never got through";
    return passedUpTo + 2;
  }

  std::unique_ptr<GameHarness> harness_;
  game::TerrainController* chain_ = nullptr;
};

TEST_F(EverySegmentPassable, EveryDesignOfEverySceneIsPassedAtTopSpeed) {
  const auto& scenes = game::track::AllTrackScenes();
  std::ostringstream report;
  bool allPassed = true;
  for (int scene = 0; scene < static_cast<int>(scenes.size()); ++scene) {
    const TrackSceneDesign& track = scenes[static_cast<size_t>(scene)];
    std::map<std::string, Outcome> results;
    const int count = static_cast<int>(track.slots.size());
    for (int slot = 0; slot >= 0 && slot < count;) slot = RunFrom(scene, slot, track, results);
    for (const auto& segment : track.designs) {
      const Outcome& outcome = results[segment.code];
      // A design that stands in several slots passes only when it is passed in each of them.
      const bool ok = outcome.passed && outcome.trouble.empty();
      allPassed = allPassed && ok;
      report << track.name << " " << segment.code << ": " << (ok ? "passed" : "FAILED " + outcome.trouble) << "\n";
    }
  }
  std::cout << report.str();
  EXPECT_TRUE(allPassed) << report.str();
}

}  // namespace
}  // namespace plimbury_test
