#include "content/MainGameScene.h"

#include "content/ads/HouseAdvertPages.h"
#include "ui/pages/PageAchievement.h"

#include "content/hud/RunFeedback.h"
#include <string_view>

#include "content/boxes/BonusFirstBox.h"
#include "content/boxes/BuyKeysBox.h"
#include "content/boxes/GoalBoxes.h"
#include "content/boxes/PauseBox.h"
#include "content/boxes/RateBox.h"
#include "content/boxes/SocialBoxes.h"
#include "content/boxes/RewardBoxes.h"
#include "content/boxes/SaveMeBox.h"
#include "content/boxes/SettingsBox.h"
#include "content/chaser/ChaserContent.h"
#include "content/hero/HeroContent.h"
#include "content/hud/RunFeedback.h"
#include "content/hud/HudContent.h"
#include "content/items/ItemContent.h"
#include "content/mainpage/MainPageContent.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/RunDisplayWidgets.h"
#include "content/misc/DebugOverlay.h"
#include "content/pages/HighScorePage.h"
#include "content/pages/MysteryBoxPage.h"
#include "content/pages/ResultsPage.h"
#include "content/pages/ConstructHeroPage.h"
#include "content/pages/ShopPage.h"
#include "content/track/Ambience.h"
#include "content/track/TrackContent.h"
#include "content/ui/Curtain.h"
#include "content/ui/LanguageListBox.h"
#include "online/AvatarDownload.h"
#include "online/GetCountryPlayer.h"
#include "content/boxes/ShareVideoBox.h"
#include "services/CallNotifications.h"
#include "state/ServiceNames.h"
#include "online/race/NetworkMagnager.h"
#include "content/boxes/FindOpponentBox.h"
#include "content/boxes/NetworkBox.h"
#include "online/race/MessageFindOpponent.h"
#include "content/boxes/ResultOnlineBox.h"
#include "content/boxes/ResultOnlineScene.h"
#include "online/LoadListEnemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Text.h"
#include "goals/GoalRun.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/RunWatchdog.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "ui/hud/BoostButtons.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/GuideHints.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

// The fixed chase view: behind the hero (which runs towards +z) and above it, looking a little down.
constexpr engine::Vector3 kCameraOffset{0, 7.5f, -11.5f};
constexpr float kCameraPitch = 17;

void ShowGuideText(engine::GameObject& label, std::string_view key) {
  auto* text = label.GetComponent<engine::ui::Text>();
  const LangText* value = GuideHint(key);
  if (!text || !value) {
    engine::Log::Warningf("no tutorial text \"%.*s\" for the hint", static_cast<int>(key.size()), key.data());
    return;
  }
  text->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
  text->SetText((*value)[Modules::indexLanguage]);
}

// What the heroes ask of the scene; set on the templates, so every copy the page makes has it.
void WireHeroTemplates() {
  for (const ObjectRef& ref : Modules::listHeroUse) {
    if (!ref) {
      engine::Log::Error("a hero template in Modules::listHeroUse is gone; it is not wired");
      continue;
    }
    auto* hero = ref->GetComponent<HeroController>();
    if (!hero) {
      engine::LogFailure(__FILE__, __LINE__, "a hero template without a HeroController is not wired", ref.Get());
      continue;
    }
    if (auto* powerUps = ref->GetComponent<HeroPowerUps>()) WireGoalHooks(*powerUps);
    hero->hooks.showGuideText = ShowGuideText;
    hero->hooks.itemTimerRunning = HudWidgets::ItemTimerRunning;
    hero->hooks.crashFlash = [] {
      PageMainGame* page = FindPageMainGame();
      PlayCrashFlash(page ? &page->Owner() : nullptr);
    };
    hero->hooks.enemyLeft = []() -> engine::GameObject* {
      PageMainGame* page = FindPageMainGame();
      return page ? page->createEnemyLeft.Get() : nullptr;
    };
  }
}

// The race's live picture: the world camera's view drawn small into its own target, off until a race.
engine::GameObject* BuildLiveViewCamera(engine::Engine& engine, engine::GameObject& worldCamera) {
  engine::GameObject* live = engine.CreateObject("CameraRender", &worldCamera, false);
  auto* view = live->AddComponent<engine::render::Camera>();
  const auto* world = worldCamera.GetComponent<engine::render::Camera>();
  view->fieldOfView = world ? world->fieldOfView : 62;
  view->farClip = 200;
  view->depth = -1;
  view->targetTexture = std::make_shared<engine::render::RenderTarget>(SendViewEnemyNew::widthImage, SendViewEnemyNew::heighImage);
  return live;
}

engine::GameObject* BuildWorldCamera(engine::Engine& engine) {
  engine::GameObject* camera = engine.CreateObject("MainCamera");
  camera->GetTransform().SetPosition(kCameraOffset + engine::Vector3(0, Modules::pointHeroTerrain, 0));
  camera->GetTransform().SetEulerAngles({kCameraPitch, 0, 0});
  auto* view = camera->AddComponent<engine::render::Camera>();
  view->fieldOfView = 62;
  view->farClip = 400;
  BuildTrackInScene(engine, camera);
  AttachCameraController(engine, camera);
  BuildAmbience(engine, *camera);
  AddHeroShadows(engine);
  return camera;
}

void WireTrack(engine::GameObject& camera, engine::GameObject& pageObject) {
  auto* chain = camera.GetComponent<TerrainController>();
  ENGINE_FAIL_NULL_ON_MSG(chain, &camera, "the world camera carries no TerrainController; the track is not wired");
  chain->groundNearOfHero = [](engine::GameObject& hero) {
    auto* controller = hero.GetComponent<HeroController>();
    return controller ? controller->GetGroundNear() : 0.0f;
  };
  chain->fetchPicture = FetchPictureRoutine;
  chain->effectAvatar = PassingEffectTemplate(engine::Engine::Get());
  chain->containEffectAvatar = pageObject.FindDescendant(kContainEffectAvatarName);
}

// The in-run widgets live in the page's play layer; the page keeps what they published.
void BuildRunWidgets(engine::Engine& engine, engine::GameObject& pageObject, PageMainGame& page) {
  engine::GameObject* layer = pageObject.FindDescendant(kRunDisplayName);
  BuildRunHud(engine, layer);
  BuildCrashFlash(engine, layer);
  engine::GameObject* coinCounter = page.textCoinPlay ? page.textCoinPlay->Owner().Parent() : nullptr;
  BuildCoinStreakPopup(engine, coinCounter);
  page.containMesItems = Modules::containMesItems;
  page.containButtonBuy = Modules::containButtonBuy;
  page.containEffectAddPoint = Modules::containEffectAddPoint;
  page.panelTextEffectBonus = Modules::panelTextEffectBonus;
  page.panelShowEatItemsLeft = Modules::panelShowEatItemsLeft;
  page.panelShowEatItemsRight = Modules::panelShowEatItemsRight;
  page.panelEffectAddPoint = Modules::panelEffectAddPoint;
  page.panelShowBuyItems = BoostButtons::panelShowBuyItems;
}

}  // namespace

void BuildMainGameScene(engine::Engine& engine) {
  // The track's pieces get their runner components only from decorators installed before the
  // track templates are built (normally by the loading screen); installing again is harmless.
  InstallItemDecorators();
  BuildHeroContent(engine);
  BuildItemContent(engine);
  BuildChaserContent(engine);
  WireHeroTemplates();
  engine::GameObject* camera = BuildWorldCamera(engine);
  // The adverts first: the main page preloads a full-screen advert at its first reset.
  BuildAdverts(engine);

  PageRoots roots;
  engine::GameObject** slots[] = {&roots.mainGame, &roots.shopItem, &roots.heroConstruct,
                                  &roots.achievement, &roots.highScore, &roots.openBox};
  const char* const names[] = {kPageMainGame, kPageShopItem, kPageHeroConstruct,
                               kPageAchievement, kPageHighScore, kPageOpenBox};
  for (size_t i = 0; i < std::size(names); ++i) {
    engine::GameObject* root = engine.CreateObject(names[i], nullptr, false);
    // The main page's controller wakes once its widgets are in place (below).
    engine.CreateObject("MainCamera", root, names[i] != kPageMainGame);
    *slots[i] = root;
  }

  engine::GameObject* pageObject = roots.mainGame->Find("MainCamera");
  PageMainGame* page = BuildMainPage(engine, *pageObject, camera, roots);
  page->fetchPicture = FetchPictureRoutine;
  Modules::iconAvatarNull = MainPageSprite(MainPageIcon::Avatar);
  page->enemyLeft = ChaserTemplate(engine);
  // On the menu the chaser waits behind the hero and off to his right (the menu camera's left), so
  // the hero stands clear in front of him; the intro walks him up to his near running depth.
  page->pointStartEnemyLeft = engine::Vector3(-1.6f, 0, -2.6f);
  page->panelFakeCity = engine.Find(kFakeCityName);
  BuildRunWidgets(engine, *pageObject, *page);
  engine::GameObject* messages = MessageCanvas(*pageObject);
  if (!messages) {
    engine::LogFailure(__FILE__, __LINE__, "the main page has no message canvas; its boxes are not built", pageObject);
  } else {
    // The run's boxes first: the settings and language boxes opened from the pause box draw over them.
    BuildSaveMeBox(engine, messages, *page);
    BuildBuyKeysBox(engine, messages, *page);
    BuildBonusFirstBox(engine, messages, *page);
    BuildPauseBox(engine, messages, *page);
    page->listLanguageBox = BuildLanguageListBox(engine, messages);
    ConnectPauseBox(*page);
    page->mesSetting = BuildSettingsBox(engine, messages, page->listLanguageBox.Get(), camera);
    page->rateBox = BuildRateBox(engine, messages);
    // The race manager: a race starts its run through the main page; the online button opens quick match.
    auto* race = engine.CreateObject("NetworkManager")->AddComponent<NetworkMagnager>();
    race->pageMainGame = ObjectRef(pageObject);
    race->cameraRender = ObjectRef(BuildLiveViewCamera(engine, *camera));
    page->findOpponentsBox = BuildFindOpponentBox(engine, messages, *race);
    if (auto* quickMatch = page->findOpponentsBox->GetComponent<MessageFindOpponent>())
      quickMatch->networkBox = engine::Ref<engine::GameObject>(BuildNetworkBox(engine, messages, *race));
    page->resultOnlineBox = BuildResultOnlineBox(engine, messages, *page);
    BuildResultOnlineScene(engine, *page);
    BuildGoalBoxes(engine, messages, *page);
    BuildRecorder(engine, *page, BuildShareVideoBox(engine, messages));
    BuildRewardBoxes(engine, messages, *page);
  }
  BuildDebugOverlayIfAsked(engine);
  WireTrack(*camera, *pageObject);
  PageAchievement* results = BuildResultsPage(engine, *roots.achievement);
  results->requestRewardBasedVideo = RequestRewardedVideo;
  BuildSocial(engine, messages, *page, *results);
  BuildHighScorePage(engine, *roots.highScore);
  BuildMysteryBoxPage(engine, *roots.openBox);
  BuildShopPage(engine, *roots.shopItem);
  BuildConstructHeroPage(engine, *roots.heroConstruct);

  // The player's country first: the opening page's score post carries it.
  engine.CreateObject(kCountryPlayerName)->AddComponent<GetCountryPlayer>();
  // The come-back reminder, evenings on weekdays and late mornings at the weekend.
  {
    auto* reminder = engine.CreateObject(kCallNotificationsName)->AddComponent<CallNotifications>();
    const char* dayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (size_t i = 0; i < reminder->dayOfWeek.size(); ++i)
      reminder->dayOfWeek[i] = DayOfWeek{dayNames[i], true, i < 5 ? "19:00" : "11:00"};
  }
  // The opponents' loader: every run reset restarts it, the first one as the main page opens.
  engine.CreateObject("LoadListEnemy")->AddComponent<LoadListEnemy>();
  engine.CreateObject("RunWatchdog")->AddComponent<RunWatchdog>();

  // The main page is the one open when the scene starts, under the shutter going up.
  roots.mainGame->SetActive(true);
  pageObject->SetActive(true);
  BuildOpeningCurtain(engine);
}

}  // namespace game
