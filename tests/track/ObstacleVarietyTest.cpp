// The towns do not share one set of obstacles: across the pooled segments of the normal scenes
// there are at least eight different obstacle models, and each town shows barriers of its own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <compare>

#include "content/GameBoot.h"
#include "platform/render/MeshRenderer.h"
#include "runner/obstacles/BarrierController.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {
namespace {

using game::Modules;

// An obstacle model: a barrier by its shape, whatever its colours (a scene's recoloured copy of
// another's barrier is the same model); a train by its kind, whatever its length.
struct Model {
  std::string kind;
  size_t vertices = 0, triangles = 0;
  auto operator<=>(const Model&) const = default;
};

void ObstacleModels(const engine::GameObject& segment, std::set<Model>& out) {
  const engine::GameObject* displays = segment.Find("ContainDisplays");
  for (size_t i = 0; displays && i < displays->ChildCount(); ++i) {
    const engine::GameObject* piece = displays->GetChild(i);
    if (!piece->GetComponent<game::BarrierController>()) continue;
    Model model{piece->Name()};
    if (piece->Name() == "BarrierLow" || piece->Name() == "BarrierHigh")
      if (const engine::GameObject* shown = piece->Find("Model"))
        if (auto* renderer = shown->GetComponent<engine::render::MeshRenderer>(); renderer && renderer->mesh) {
          model.vertices = renderer->mesh->VertexCount();
          model.triangles = renderer->mesh->TriangleCount();
        }
    out.insert(model);
  }
}

TEST(ObstacleVariety, TheTownsShowAtLeastEightObstacleModelsAndBarriersOfTheirOwn) {
  GameHarness harness;
  ASSERT_TRUE(harness.WaitForScene(game::kMainScene, 30));
  const auto* pool = Modules::poolTerrains ? Modules::poolTerrains->GetComponent<game::CreatePoolTerrains>() : nullptr;
  ASSERT_NE(pool, nullptr);
  std::set<Model> all;
  std::map<size_t, std::set<Model>> byScene;
  for (size_t scene = 0; scene < pool->listUseTerrain.size(); ++scene)
    for (const auto& segment : pool->listUseTerrain[scene].listTerrain)
      if (segment) ObstacleModels(segment->Owner(), byScene[scene]);
  for (const auto& [scene, meshes] : byScene) all.insert(meshes.begin(), meshes.end());
  EXPECT_GE(all.size(), 8u) << "distinct obstacle models across the scenes";
  // Scenes with obstacles each have some that no other scene has.
  for (const auto& [scene, meshes] : byScene) {
    if (meshes.empty()) continue;
    int own = 0;
    for (const Model& mesh : meshes) {
      bool shared = false;
      for (const auto& [other, otherMeshes] : byScene)
        if (other != scene && otherMeshes.count(mesh)) shared = true;
      if (!shared) ++own;
    }
    EXPECT_GE(own, 2) << "scene " << scene << " has too few obstacles of its own";
  }
}

}  // namespace
}  // namespace plimbury_test
