#pragma once
// A small track for the chain's tests: plain segments of known codes and lengths in a pool that is
// built at once, and a chain controller over it, in a bare engine.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {

struct FixtureSegment {
  std::string code;
  float length = 10;
  bool supportMenu = true;
  std::vector<std::string> alternates = {};
  int percentRan = 0;
};

class TrackFixture {
 public:
  static constexpr float kDt = 0.02f;  // one physics step per frame

  // scenes: each scene's slot codes; segments: the templates (a code may serve several slots).
  TrackFixture(std::vector<FixtureSegment> segments, std::vector<std::vector<std::string>> scenes,
               std::vector<int> normal = {0, 1}, std::vector<int> bonus = {2}) {
    game::ResetModules();
    game::Modules::gameGuide = "NO";  // past the tutorial unless a test says otherwise
    engine::Engine& e = bare_.Engine();
    for (const FixtureSegment& segment : segments) {
      engine::GameObject* root = e.CreateObject(segment.code, &e.TemplateRoot(), false);
      auto* information = root->AddComponent<game::TerrainInformation>();
      information->codeTerrain = segment.code;
      information->lengthTerrain = segment.length;
      information->supportMenu = segment.supportMenu;
      information->listTerrainRan = segment.alternates;
      information->percentRan = segment.percentRan;
      templates_.emplace_back(root);
    }
    engine::GameObject* poolObject = e.CreateObject("PoolTerrains");
    pool = poolObject->AddComponent<game::CreatePoolTerrains>();
    pool->listTypeTerrain = templates_;
    for (auto& codes : scenes) pool->listSceneTerrain.emplace_back(codes);
    pool->BuildAll();
    game::Modules::poolTerrains = poolObject;

    engine::GameObject* camera = e.CreateObject("MainCamera");
    chain = camera->AddComponent<game::TerrainController>();
    chain->listIndexScenesNormal = std::move(normal);
    chain->listIndexScenesBonus = std::move(bonus);
  }
  ~TrackFixture() { game::ResetModules(); }

  engine::Engine& Engine() { return bare_.Engine(); }
  void Step(int frames = 1) { bare_.Step(kDt, frames); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

  std::vector<std::string> ChainCodes() const {
    std::vector<std::string> codes;
    for (const auto& segment : chain->listShowTerrain) codes.push_back(segment->codeTerrain);
    return codes;
  }
  float Depth(size_t index) const { return chain->listShowTerrain[index]->Owner().GetTransform().Position().z; }

  game::CreatePoolTerrains* pool = nullptr;
  game::TerrainController* chain = nullptr;

 private:
  GameBareEngine bare_;
  game::ObjectRefList templates_;
};

}  // namespace plimbury_test
