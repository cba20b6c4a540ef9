#include "content/LoadingScene.h"

#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "content/sound/GameSounds.h"
#include "content/track/TrackContent.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "state/ListResourcesGame.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/TextLoading.h"

namespace game {
namespace {

// A pool root kept across scene loads; a second launch of the scene in one process reuses it.
engine::GameObject* PersistentPool(engine::Engine& engine, const char* name) {
  if (engine::GameObject* kept = engine.Find(name, true)) return kept;
  engine::GameObject* pool = engine.CreateObject(name);
  engine.DontDestroyOnLoad(pool);
  return pool;
}

// The sources for one-shot sounds, on an object kept across scene loads so the pool outlives this scene.
std::vector<engine::Ref<engine::AudioSource>> SoundSources(engine::Engine& engine) {
  constexpr int kSourceCount = 8;
  engine::GameObject* holder = engine.Find(kAudioSourcesName, true);
  if (!holder) {
    holder = engine.CreateObject(kAudioSourcesName);
    engine.DontDestroyOnLoad(holder);
    for (int i = 0; i < kSourceCount; ++i)
      engine.CreateObject("Source" + std::to_string(i), holder)->AddComponent<engine::AudioSource>();
  }
  std::vector<engine::Ref<engine::AudioSource>> sources;
  for (size_t i = 0; i < holder->ChildCount(); ++i)
    if (auto* source = holder->GetChild(i)->GetComponent<engine::AudioSource>()) sources.emplace_back(source);
  return sources;
}

// The game's synthesised clips, as the resources holder hands them to the game state.
void SetSounds(ListResourcesGame& resources) {
  const sound::GameSounds& sounds = sound::GameSounds::Get();
  resources.audioBackgrond = sounds.music;
  resources.audioRoadBonus = sounds.roadBonus;
  resources.audioButton = sounds.button;
  resources.audioTapPlay = sounds.tapPlay;
  resources.audioOpenBox = sounds.openBox;
  resources.audioSwipeMove = sounds.swipeMove;
  resources.audioSwipeUp = sounds.swipeUp;
  resources.audioSwipeDown = sounds.swipeDown;
  resources.audioUpSkis = sounds.upSkis;
  resources.audioCollider = sounds.stumble;
  resources.audioColliderDie = sounds.crash;
  resources.audioBrokenGlass = sounds.brokenGlass;
  resources.audioSurprise = sounds.surprise;
  resources.audioShowMessage = sounds.showMessage;
  resources.audioRocket = sounds.rocket;
  resources.audioCable = sounds.cable;
  resources.audioTrapoline = sounds.trampoline;
  resources.audioParReborn = sounds.reborn;
  resources.audioParColSkis = sounds.skisCrash;
  resources.audioBonusText = sounds.bonusText;
  resources.audioEatBonusBox = sounds.bonusBox;
  resources.audioPoStart = sounds.chaserStart;
  resources.audioPoNear = sounds.chaserNear;
  resources.audioPoFar = sounds.chaserFar;
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
  // Objects are built inactive and activated once their fields are set, so creation sees the fields.
  // The start-up runs first: the resources holder and the texts need the loaded language.
  engine::GameObject* resources = engine.CreateObject("ListResourcesGame", nullptr, false);
  auto* holder = resources->AddComponent<ListResourcesGame>();
  holder->audioSource = SoundSources(engine);
  SetSounds(*holder);

  engine::GameObject* startUp = engine.CreateObject("LoadDataGame", nullptr, false);
  startUp->AddComponent<LoadDataGame>()->listResources = resources;

  engine::GameObject* screen = engine.CreateObject("LoadController", nullptr, false);
  auto* loader = screen->AddComponent<LoadController>();
  loader->nameSceneLoad = kMainScene;
  engine::GameObject* segmentPool = PersistentPool(engine, kPoolTerrainsName);
  AttachPoolTerrains(engine, segmentPool);
  loader->poolTerrains = segmentPool;
  loader->poolOthers = PersistentPool(engine, kPoolOthersName);
  loader->colorStart = engine::Color{0.95f, 0.55f, 0.15f, 1};
  loader->colorEnd = engine::Color{0.35f, 0.85f, 0.30f, 1};
  engine::GameObject* effect = engine.CreateObject("EffectPanel", screen, false);
  loader->effectPanel = effect;

  engine::GameObject* text = engine.CreateObject("TextLoading", nullptr, false);
  text->AddComponent<TextLoading>()->textLoading = "Loading";

  startUp->SetActive(true);
  resources->SetActive(true);
  screen->SetActive(true);
  text->SetActive(true);
}

}  // namespace game
