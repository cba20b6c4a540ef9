#include "content/LoadingScene.h"

#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "content/hero/HeroContent.h"
#include "content/items/ItemContent.h"
#include "content/sound/GameSounds.h"
#include "content/track/TrackContent.h"
#include "content/ui/Curtain.h"
#include "content/ui/Widgets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "state/ListResourcesGame.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/TextLoading.h"
#include "track/CreatePoolTerrains.h"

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

// The screen the player sees while the pool is built: the title, "Wait a moment...", the bar and
// "Loading" with its dots, on a plain background.
struct LoadingScreen {
  engine::GameObject* root = nullptr;
  engine::GameObject* waitText = nullptr;     // carries the resources holder
  engine::GameObject* loadingText = nullptr;  // carries TextLoading
  engine::ui::Image* bar = nullptr;
};

LoadingScreen BuildScreen(engine::Engine& engine) {
  // The saves are not loaded yet: the labels take the language of the last session in this process
  // and fall back to a face that covers whatever text the load puts in them.
  const int language = Modules::indexLanguage;
  LoadingScreen screen;
  engine::GameObject* cameraObject = engine.CreateObject("LoadingCamera", nullptr, false);
  auto* camera = cameraObject->AddComponent<engine::render::Camera>();
  camera->clearMode = engine::render::ClearMode::Color;
  camera->backgroundColor = engine::Color{0.12f, 0.2f, 0.36f, 1};
  camera->cullingMask = 0;  // nothing of the world: the interface draws over the clear colour
  cameraObject->SetActive(true);

  screen.root = engine.CreateObject("LoadingCanvas", nullptr, false);
  screen.root->AddComponent<engine::ui::RectTransform>();
  screen.root->AddComponent<engine::ui::Canvas>();

  engine::GameObject* title = Widget(engine, "Title", screen.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0, 150}, {440, 90});
  Label(*title, language, 64, engine::text::TextAnchor::MiddleCenter, {1, 0.85f, 0.25f, 1})->SetText(AllLanguages::gameName);

  screen.waitText = Widget(engine, "ListResourcesGame", screen.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0, 40}, {440, 40});
  Label(*screen.waitText, language, 24, engine::text::TextAnchor::MiddleCenter, {0.85f, 0.9f, 1, 1});

  engine::GameObject* track = Widget(engine, "ProgressBack", screen.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0, -30}, {360, 22});
  track->AddComponent<engine::ui::Image>()->SetColor({0.05f, 0.08f, 0.16f, 1});
  engine::GameObject* fill = Widget(engine, "Progress", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6});
  screen.bar = fill->AddComponent<engine::ui::Image>();
  screen.bar->SetType(engine::ui::ImageType::Filled);
  screen.bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  screen.bar->SetFillAmount(0);

  screen.loadingText = Widget(engine, "TextLoading", screen.root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0, -80}, {300, 40});
  Label(*screen.loadingText, language, 26, engine::text::TextAnchor::MiddleCenter, {1, 1, 1, 1});
  return screen;
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
  // Objects are built inactive and activated once their fields are set, so creation sees the fields.
  // The start-up runs first: the resources holder and the texts need the loaded language.
  LoadingScreen view = BuildScreen(engine);
  auto* holder = view.waitText->AddComponent<ListResourcesGame>();
  holder->audioSource = SoundSources(engine);
  SetSounds(*holder);
  engine::GameObject* startUp = engine.CreateObject("LoadDataGame", nullptr, false);
  startUp->AddComponent<LoadDataGame>()->listResources = view.waitText;

  engine::GameObject* screen = engine.CreateObject("LoadController", nullptr, false);
  auto* loader = screen->AddComponent<LoadController>();
  loader->nameSceneLoad = kMainScene;
  // The track's pieces get their pick-up and obstacle components as the templates are built, so
  // the decorators go in first; the pool builder below then copies complete segments.
  InstallItemDecorators();
  BuildHeroContent(engine);
  engine::GameObject* segmentPool = PersistentPool(engine, kPoolTerrainsName);
  AttachPoolTerrains(engine, segmentPool);
  loader->poolTerrains = segmentPool;
  loader->readPoolProgress = [](engine::GameObject& pool) {
    // A pool without a builder has nothing to wait for.
    const CreatePoolTerrains* builder = pool.GetComponent<CreatePoolTerrains>();
    return builder ? builder->GetPercent() : 1.0f;
  };
  loader->poolOthers = PersistentPool(engine, kPoolOthersName);
  Modules::poolOthers = loader->poolOthers;
  BuildItemContent(engine);
  loader->colorStart = engine::Color{0.95f, 0.55f, 0.15f, 1};
  loader->colorEnd = engine::Color{0.35f, 0.85f, 0.30f, 1};
  loader->imgProgress = view.bar;
  loader->effectPanel = BuildClosingCurtain(engine, *view.root);

  view.loadingText->AddComponent<TextLoading>()->textLoading = "Loading";

  startUp->SetActive(true);
  view.root->SetActive(true);
  screen->SetActive(true);
}

}  // namespace game
