#include "content/hud/HudContent.h"

#include "content/hud/HudAnimations.h"
#include "content/hud/HudBuild.h"
#include "misc/PlayAudioOnEnable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "runner/hero/HeroPowerUps.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "track/TerrainController.h"
#include "ui/hud/BoostButtons.h"
#include "ui/boxes/DeactiveMessageBox.h"
#include "ui/widgets/Gradient.h"
#include "ui/hud/HudHeroCalls.h"
#include "ui/hud/HudWidgets.h"

namespace game {
namespace {

// The timer columns sit at x = -490 (left) and x = 250 (right) with panels 240 wide, and the boost
// buttons take the left column's place: 980 units across, scaled to fit the 480-unit screen.
constexpr float kColumnsWidth = 980, kColumnsHeight = 420;
constexpr float kColumnsScale = 0.48f;
constexpr float kColumnsBottom = 110;  // reference units above the screen's bottom
const engine::Color kBannerStart{1, 1, 1, 1};
// The band behind the banner's words: deep violet at its foot to a warm magenta at its top.
const engine::Color kBandBottom{0.22f, 0.05f, 0.42f, 0.85f};
const engine::Color kBandTop{0.85f, 0.2f, 0.45f, 0.75f};
const engine::Color kBannerOutline{0.25f, 0.07f, 0.0f, 1};

engine::GameObject* StretchedWidget(engine::Engine& engine, const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine.CreateObject(name, parent);
  object->AddComponent<engine::ui::RectTransform>()->Stretch();
  return object;
}

engine::GameObject* BuildColumns(engine::Engine& engine, engine::GameObject* root) {
  engine::GameObject* columns = engine.CreateObject("Columns", root);
  auto* rect = columns->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({kColumnsWidth, kColumnsHeight});
  rect->SetAnchoredPosition({0, kColumnsBottom});
  columns->GetTransform().SetLocalScale({kColumnsScale, kColumnsScale, 1});

  // Origin at the bottom middle: panels at x = -490 and 250, rows upwards from y = 0.
  engine::GameObject* timers = hud::Widget(engine, "containMesItems", columns, {0.5f, 0}, {0, 0},
                                           {kColumnsWidth, kColumnsHeight});
  // Origin at the left column's bottom-left corner: buttons at (0, 0) and (0, 120).
  engine::GameObject* buttons =
      hud::Widget(engine, "containButtonBuy", columns, {0, 0}, {HudWidgets::kLeftColumnX, 0}, {240, kColumnsHeight});
  Modules::containMesItems = timers;
  Modules::containButtonBuy = buttons;
  return columns;
}

engine::ui::Text* BannerLine(engine::Engine& engine, engine::GameObject* lines, const char* name, float y,
                     const LangText& text) {
  engine::GameObject* object = hud::Widget(engine, name, lines, {0.5f, 0.5f}, {0, y}, {460, 84});
  engine::ui::Text* label = hud::Label(*object, 68, engine::text::TextAnchor::MiddleCenter, {1, 1, 1, 1});
  label->SetText(text[Modules::indexLanguage]);
  auto* gradient = object->AddComponent<Gradient>();
  gradient->StartColor = kBannerStart;
  // A dark rim keeps the bright letters apart from the band and the world behind it.
  auto* outline = object->AddComponent<engine::ui::Outline>();
  outline->SetEffectColor(kBannerOutline);
  outline->SetEffectDistance({3, -3});
  return label;
}

engine::GameObject* BuildBonusBanner(engine::Engine& engine, engine::GameObject* root) {
  engine::GameObject* banner = engine.CreateObject("panelTextEffectBonus", root);
  auto* rect = banner->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0.5f}, {1, 0.5f});
  rect->SetSizeDelta({0, 220});
  rect->SetAnchoredPosition({0, 120});
  // First child: the band behind the words; second child: the two lines.
  engine::GameObject* band = StretchedWidget(engine, "Band", banner);
  hud::Panel(*band, {1, 1, 1, 1});
  auto* bandGradient = band->AddComponent<Gradient>();
  bandGradient->StartColor = kBandTop;
  bandGradient->EndColor = kBandBottom;
  engine::GameObject* lines = StretchedWidget(engine, "Lines", banner);
  BannerLine(engine, lines, "TextTop", 46, AllLanguages::playBonus);
  BannerLine(engine, lines, "TextBottom", -46, AllLanguages::playRoad);
  banner->AddComponent<engine::Animator>()->SetController(BonusBannerController());
  banner->AddComponent<DeactiveMessageBox>();
  banner->SetActive(false);
  // The banner's fanfare sounds each time it shows (added while hidden: not at build).
  banner->AddComponent<PlayAudioOnEnable>();
  return banner;
}

}  // namespace

engine::GameObject* BuildRunHud(engine::Engine& engine, engine::GameObject* canvasParent) {
  if (!canvasParent) engine::Log::Warning("the run's widgets are built without a canvas; they will not show");
  engine::GameObject* root = StretchedWidget(engine, "RunHud", canvasParent);

  BuildColumns(engine, root);
  Modules::containEffectAddPoint = StretchedWidget(engine, "containEffectAddPoint", root);
  Modules::panelTextEffectBonus = BuildBonusBanner(engine, root);

  Modules::panelShowEatItemsLeft = hud::BuildTimerPanelTemplate(engine, false);
  Modules::panelShowEatItemsRight = hud::BuildTimerPanelTemplate(engine, true);
  Modules::panelEffectAddPoint = hud::BuildPointPopupTemplate(engine);
  BoostButtons::panelShowBuyItems = hud::BuildBoostButtonTemplate(engine);

  ConnectRunHud(engine);
  return root;
}

void ConnectRunHud(engine::Engine& engine) {
  // The hero may be swapped between runs: the boost buttons look for its power-ups at each tap.
  HudHeroCalls::runFunctionItem = [](TypeItems codeItem, float pointXItems, bool useBuy) {
    engine::GameObject* hero = Modules::mainCharacter.Get();
    auto* powerUps = hero ? hero->GetComponent<HeroPowerUps>() : nullptr;
    if (!powerUps) {
      engine::Log::Warning("the hero has no power-ups; the boost is not started");
      return;
    }
    powerUps->RunFunctionItem(codeItem, pointXItems, useBuy);
  };
  if (engine::GameObject* camera = engine.Find("MainCamera", true))
    if (auto* terrain = camera->GetComponent<TerrainController>())
      terrain->showBonusRoadBanner = [] { HudWidgets::ShowMessageBonusRoad(2); };
}

}  // namespace game
