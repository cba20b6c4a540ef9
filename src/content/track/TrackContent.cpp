/*
 * Builds the segment templates once, hands them to a pool builder and sets up the chain controller
 * that draws on that pool. BuildTrackInScene goes through AttachPoolTerrains, which in turn calls
 * BuildTrackContent, so a main scene can start with none of it prepared. Each step first looks for
 * what an earlier call left behind and reuses it. The decorator is shared state and has to be set
 * before the templates are built.
 */
#include "content/track/TrackContent.h"

#include <utility>

#include "content/LoadingScene.h"
#include "content/track/SceneryLights.h"
#include "content/track/TrackContentCheck.h"
#include "content/track/TrackProps.h"
#include "content/track/TrackScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "state/GameLayers.h"
#include "state/Modules.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"

namespace game {
namespace {

// One object, made on first use, serves both the setter and the build context, so the address
// given to the context stays valid.
track::PieceDecorator& Decorator() {
  static track::PieceDecorator decorator;
  return decorator;
}

engine::GameObject* TemplatesHolder(engine::Engine& engine) { return engine.TemplateRoot().Find(kTrackTemplatesName); }

}  // namespace

void SetTrackPieceDecorator(track::PieceDecorator decorator) { Decorator() = std::move(decorator); }

void BuildTrackContent(engine::Engine& engine) {
  // The holder's presence is the mark that the templates exist. A decorator set after this point
  // has no effect on them.
  if (TemplatesHolder(engine)) return;
  // Problems found in the scenes are only logged; the build goes on regardless.
  const auto& scenes = track::AllTrackScenes();
  for (const std::string& problem : track::CheckTrackScenes(scenes, kTrackChainLength))
    engine::Log::Errorf("track content: %s", problem.c_str());

  engine::GameObject* holder = engine.CreateObject(kTrackTemplatesName, &engine.TemplateRoot());
  // One TrackProps serves the whole build, so segments that ask for the same prop share its mesh.
  track::TrackProps props;
  track::SegmentBuildContext context{engine, props, engine.LayerIndex(kLayerBarrier), engine.LayerIndex(kLayerTerrain),
                                     &Decorator()};
  const track::SceneryLightLooks lights;
  for (const track::TrackSceneDesign& scene : scenes)
    for (const track::SegmentDesign& design : scene.designs)
      if (engine::GameObject* segment = track::BuildSegmentTemplate(context, scene, design, holder))
        track::AddSceneryLights(engine, lights, scene, design, *segment);
}

CreatePoolTerrains* AttachPoolTerrains(engine::Engine& engine, engine::GameObject* pool) {
  if (!pool) {
    engine::Log::Error("no pool object to put the segment pool on");
    return nullptr;
  }
  // An existing builder is returned untouched, which keeps its two lists from being filled twice.
  if (auto* existing = pool->GetComponent<CreatePoolTerrains>()) return existing;
  BuildTrackContent(engine);
  auto* builder = pool->AddComponent<CreatePoolTerrains>();
  engine::GameObject* holder = TemplatesHolder(engine);
  for (size_t i = 0; holder && i < holder->ChildCount(); ++i)
    builder->listTypeTerrain.emplace_back(holder->GetChild(i));
  // Slot lists go in by the order of AllTrackScenes, so a scene has the same index in both.
  for (const track::TrackSceneDesign& scene : track::AllTrackScenes())
    builder->listSceneTerrain.emplace_back(scene.slots);
  return builder;
}

engine::GameObject* BuildTrackInScene(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* pool = Modules::poolTerrains.Get();
  if (!pool) {
    pool = engine.Find(kPoolTerrainsName, true);
    if (!pool) {
      pool = engine.CreateObject(kPoolTerrainsName);
      engine.DontDestroyOnLoad(pool);
    }
    Modules::poolTerrains = pool;
  }
  CreatePoolTerrains* builder = AttachPoolTerrains(engine, pool);
  // BuildAll runs only if the builder is not done, so a pool filled earlier is not built again.
  if (builder && !builder->IsDone()) {
    engine::Log::Info("the segment pool was not built by the loading screen; building it now");
    builder->BuildAll();
  }

  engine::GameObject* owner = parent ? parent : engine.CreateObject("TerrainController");
  // A controller already on the owner keeps its settings; none of the tuning below is applied to
  // it again.
  if (owner->GetComponent<TerrainController>()) return owner;
  auto* chain = owner->AddComponent<TerrainController>();
  chain->poolTerrains = builder;
  chain->listIndexScenesNormal = track::NormalSceneIndices();
  chain->listIndexScenesBonus = track::BonusSceneIndices();
  chain->numEditSpeed = kTrackNumEditSpeed;
  chain->maxShowTerrainFront = kTrackChainLength;
  chain->maxShowTerrainBack = kTrackChainLength;
  // The resume point keeps the height of the running surface under the hero.
  chain->groundNearOfHero = [](engine::GameObject& hero) {
    // A hero without a HeroController counts as standing at height 0.
    HeroController* controller = hero.GetComponent<HeroController>();
    return controller ? controller->GetGroundNear() : 0.0f;
  };
  // The counts were copied at creation; the scene's values are set after it, so copy them again.
  chain->originMaxShowFront = chain->maxShowTerrainFront;
  chain->originMaxShowBack = chain->maxShowTerrainBack;
  return owner;
}

}  // namespace game
